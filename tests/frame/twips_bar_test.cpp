// The bars kept in twips: each reads back the twips written and draws them
// in whole pixels, the power bar rounded down, the minute bar to the nearest.

#include <gtest/gtest.h>

#include "frame/shot_power_bar.h"
#include "support/match_parts.h"
#include "support/game_rig.h"

namespace {

// A form holding the power bar of the chance screen, the studio wall and
// the shot practice.
class PowerBarForm : public platform::Form {
public:
    explicit PowerBarForm(platform::Stage& s) : Form(s, "powerBar"), bar(*this, "bar") {}
    quindaro::ShotPowerBar::Bar bar;
};

TEST(TwipsBar, EachBarRoundsItsPixelsItsOwnWay)
{
    testing_support::GameRig rig;
    platform::Stage stage(rig.g().stage().host());
    PowerBarForm form(stage);
    auto& power = form.bar;
    auto& minutes = testing_support::MatchParts(rig.g()).Image8;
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
