// A saved career at its season's last matchday: the season ends with the
// next press and the career plays on into the next season.

#include <gtest/gtest.h>

#include <string>

#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"

namespace {

TEST(SeasonEnd, ASaveAtTheLastMatchdayPlaysIntoTheNextSeason)
{
    savegame_test::FreeRig rig;
    for (const auto& r : savegame_test::kLastMatchdays) {
        SCOPED_TRACE(r.fixture);
        const auto file = savegame_test::Changed(rig.dir() / "last.kvq", r.fixture, savegame_test::AtLastMatchday(r));
        // the season's end and two weeks of the next
        const auto played = savegame_test::PlayOn(file, 5, 3, true, 6000);
        EXPECT_EQ(played.fault, "");
        EXPECT_FALSE(played.careerEnded);
        EXPECT_EQ(played.seasonEnds, 1);
        EXPECT_EQ(played.season, played.loadedSeason + 1);
        EXPECT_GE(played.matchday, 1);
        EXPECT_LT(played.matchday, 5);
    }
}

}  // namespace
