// A saved career at its season's last matchday: the season ends with the
// next press and the career plays on into the next season.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"

namespace {

const std::filesystem::path kSaves = std::filesystem::path(QUINDARO_FIXTURES_DIR) / "saves";

TEST(SeasonEnd, ASaveAtTheLastMatchdayPlaysIntoTheNextSeason)
{
    const struct {
        const char* fixture;
        int clubs;
        int lastMatchday;
    } rows[] = {{"clubs10.kvq", 10, 37}, {"clubs18.kvq", 18, 35}, {"clubs20.kvq", 20, 39}};
    savegame_test::FreeRig rig;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.fixture);
        auto lines = platform::splitLines(savegame_test::ReadBytes(kSaves / r.fixture));
        lines.at(static_cast<std::size_t>(quindaro::SavedQ(r.clubs) + 153 - 1)) = " " + std::to_string(r.lastMatchday) + " ";
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        const auto file = rig.dir() / (std::to_string(r.clubs) + ".kvq");
        savegame_test::WriteBytes(file, bytes);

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
