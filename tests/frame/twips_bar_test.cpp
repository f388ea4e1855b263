// The bars kept in twips: each reads back the twips written and draws them
// in whole pixels, the power bar rounded down, the minute bar to the nearest.

#include <gtest/gtest.h>

#include "chance/chance_screen.h"
#include "match/match_screen.h"
#include "support/game_rig.h"

namespace {

TEST(TwipsBar, EachBarRoundsItsPixelsItsOwnWay)
{
    testing_support::GameRig rig;
    auto& power = rig.g().action->Image8;
    auto& minutes = rig.g().Form2->Image8;
    const struct {
        int twips;
        int powerPixels;
        int minutePixels;
    } cases[] = {
        {0, 1, 1}, {14, 1, 1}, {23, 1, 2}, {250, 16, 17}, {3690, 246, 246}, {6250, 416, 417},
    };
    for (const auto& c : cases) {
        power.setWidthTwips(c.twips);
        minutes.setWidthTwips(c.twips);
        EXPECT_EQ(power.widthTwips(), c.twips);
        EXPECT_EQ(minutes.widthTwips(), c.twips);
        EXPECT_EQ(power.width(), c.powerPixels) << c.twips;
        EXPECT_EQ(minutes.width(), c.minutePixels) << c.twips;
    }
}

}  // namespace
