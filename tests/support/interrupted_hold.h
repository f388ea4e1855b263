#pragma once
// Esc during a hold on a power bar of the training screens: the quit
// question ends the hold, answered with "Continuar".

#include <gtest/gtest.h>

#include "frame/shot_power_bar.h"
#include "support/game_rig.h"

namespace training_testing {

// A wall's target, its bar and the counter of shots taken.
struct Wall {
    platform::Form& screen;
    platform::Image& target;
    quindaro::ShotPowerBar& bar;
    platform::ProgressBar& schu;
    int restValue;  // the bar's value at rest
    platform::Label& attempts;
};

// Holds the target for 0.3 s, then Esc. The bar must be at rest and no shot
// taken with the box up, 0.5 s later beneath it, after a release into the
// box, after "Continuar" and after a late release.
inline void EscDuringAHold(testing_support::GameRig& rig, const Wall& w)
{
    w.target.mouseDown(platform::MouseButton::Left, 0, 5, 5);
    rig.platform.clock.advance(0.3);
    ASSERT_TRUE(w.bar.charging());
    ASSERT_GE(w.schu.value(), 29);
    auto atRest = [&] {
        EXPECT_FALSE(w.bar.charging());
        EXPECT_EQ(w.schu.value(), w.restValue);
        EXPECT_EQ(w.bar.widthTwips(), quindaro::ShotPowerBar::kRestTwips);
        EXPECT_EQ(w.attempts.caption(), "0");
    };
    const auto before = rig.messages.size();
    rig.whileNextBoxIsUp([&] {
        atRest();
        rig.platform.clock.advance(0.5);
        atRest();
        w.target.mouseUp(platform::MouseButton::Left, 0, 5, 5);
    });
    w.screen.keyPress(27);

    ASSERT_EQ(rig.messages.size(), before + 1);
    EXPECT_TRUE(rig.messages.back().quitButtons);
    atRest();
    w.target.mouseUp(platform::MouseButton::Left, 0, 5, 5);
    atRest();
}

}  // namespace training_testing
