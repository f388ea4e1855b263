/*
 * Tests the shot practice screen: holding a target charges the power bar, and the release judges
 * the shot, updates the gauge, the bar, the result caption, the counters and the hit sound. The
 * `Practice` fixture starts a career and its training and shows the screen, so every test begins
 * on a fresh screen with no sounds recorded. `shoot` drives one press and release through the
 * platform's clock. The tests cover the power of each hold, the held target, leaving the screen,
 * Esc during a hold, timing by input stamps and a fresh career.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

#include <algorithm>

#include "state/record.h"
#include "support/game_rig.h"
#include "support/interrupted_hold.h"
#include "top/main_window.h"
#include "training/shot_practice_screen.h"
#include "training/training.h"

using testing_support::GameRig;

namespace {

struct Practice {
    Practice()
    {
        rig.startCareer();
        rig.startTraining();
        screen().show();
        // Clearing here means the sounds counted at the end of a test come only from its own
        // shots, not from showing the screen.
        rig.platform.sound.played.clear();
    }
    quindaro::ShotPracticeScreen& screen() { return *rig.g().shotPracticeScreen; }
    // A press on target `index` held for `seconds`, then released.
    void shoot(int index, double seconds)
    {
        // The press and release share the point (5, 5) on the image, and only the clock's advance
        // between them sets the power.
        screen().Image1[index].mouseDown(platform::MouseButton::Left, 0, 5, 5);
        rig.platform.clock.advance(seconds);
        screen().Image1[index].mouseUp(platform::MouseButton::Left, 0, 5, 5);
    }
    GameRig rig;
};

}  // namespace

TEST(ShotPractice, PowersHitsAndMisses)
{
    Practice t;
    auto& tor = t.screen();
    const struct {
        double seconds;
        int power;
        bool hit;
    } cases[] = {
        {0.25, 25, true}, {0.22, 22, false}, {0.27, 27, true}, {0.28, 28, false}, {0.23, 23, true},
        {0.50, 50, false}, {0.01, 1, false}, {0.235, 24, true}, {0.265, 26, true}, {0.30, 30, false},
        {0.225, 22, false}, {0.275, 28, false}, {2.0, 50, false},
    };
    int hits = 0, shots = 0;
    for (const auto& c : cases) {
        // Alternating targets 0 and 1 shows that the counters are shared by both targets rather
        // than kept per target.
        t.shoot(shots % 2, c.seconds);
        ++shots;
        hits += c.hit ? 1 : 0;
        EXPECT_EQ(tor.powerGauge.value(), c.power) << c.seconds;
        // The bar is 125 twips per point of power, so a hold of 0.25 s gives 25 × 125 = 3125.
        EXPECT_EQ(tor.bar.widthTwips(), c.power * 125) << c.seconds;
        EXPECT_EQ(tor.shotResult.caption(), c.hit ? "¡Acierto!" : "¡Fuera!") << c.seconds;
        EXPECT_EQ(tor.attempts.caption(), std::to_string(shots));
        EXPECT_EQ(tor.hits.caption(), std::to_string(hits));
    }
    // The sound 29.wav plays once for each hit and never for a miss.
    EXPECT_EQ(std::count(t.rig.platform.sound.played.begin(), t.rig.platform.sound.played.end(), "29.wav"), hits);
}

TEST(ShotPractice, HeldTargetAndTheBarWhileHeld)
{
    Practice t;
    auto& tor = t.screen();
    tor.Image1[1].mouseDown(platform::MouseButton::Left, 0, 5, 5);
    EXPECT_TRUE(tor.held(1));
    EXPECT_FALSE(tor.held(0));
    // While the target is held, the gauge steps by 10 for each tick that has passed, so 0.35 s
    // shows 30.
    t.rig.platform.clock.advance(0.35);  // three ticks of 100 ms
    EXPECT_EQ(tor.powerGauge.value(), 30);
    EXPECT_TRUE(tor.bar.charging());
    // The release reaches the pressed target even with the pointer elsewhere.
    tor.Image1[1].mouseUp(platform::MouseButton::Left, 0, 500, 500);
    EXPECT_FALSE(tor.held(1));
    EXPECT_TRUE(tor.Image1[1].enabled());
    EXPECT_FALSE(tor.bar.charging());
    EXPECT_EQ(tor.attempts.caption(), "1");
    const int value = tor.powerGauge.value();
    t.rig.platform.clock.advance(1.0);  // idle ticks change nothing
    EXPECT_EQ(tor.powerGauge.value(), value);
}

TEST(ShotPractice, LeavingResetsTheCountersAndTheBar)
{
    Practice t;
    auto& tor = t.screen();
    auto& g = t.rig.g();
    // The skills and the coach value are read before shooting, to show that practice shots change
    // neither of them.
    const auto skills = testing_support::SkillText(g, 6);
    const auto coach = std::to_string(g.career.record->coach);
    t.shoot(0, 0.25);
    t.shoot(1, 0.4);
    tor.Command1.click();
    EXPECT_EQ(g.stage().activeForm(), &g.mainWindow.object());
    // The main window becomes active, but the practice screen stays visible with its state reset.
    EXPECT_TRUE(tor.isVisible());
    EXPECT_EQ(tor.hits.caption(), "0");
    EXPECT_EQ(tor.attempts.caption(), "0");
    EXPECT_EQ(tor.powerGauge.value(), 0);
    EXPECT_EQ(tor.bar.widthTwips(), 0);
    EXPECT_FALSE(tor.Image8.visible());
    EXPECT_EQ(tor.shotResult.caption(), "¡Fuera!");
    EXPECT_EQ(testing_support::SkillText(g, 6), skills);
    EXPECT_EQ(std::to_string(g.career.record->coach), coach);
}

// Esc during a hold ends it without a shot; the next press on the same
// target, long after the first, holds afresh.
TEST(ShotPractice, AQuitQuestionDuringAHoldEndsItWithoutAShot)
{
    Practice t;
    auto& tor = t.screen();
    training_testing::EscDuringAHold(t.rig, {tor, tor.Image1[0], tor.bar, tor.powerGauge, 0, tor.attempts});
    EXPECT_FALSE(tor.held(0));

    t.rig.platform.clock.advance(5.0);
    t.shoot(0, 0.25);
    EXPECT_EQ(tor.powerGauge.value(), 25);
    EXPECT_EQ(tor.shotResult.caption(), "¡Acierto!");
    EXPECT_EQ(tor.attempts.caption(), "1");
    EXPECT_EQ(tor.hits.caption(), "1");
}

// The studio wall's and shot practice's bar is timed by the input stamps: a
// press and release 0.25 s apart hit, however late the release was handled.
TEST(ShotPractice, AHoldIsTimedByItsInputStamps)
{
    Practice t;
    auto& tor = t.screen();
    // The last argument is the event's time stamp. The stamps 70.0 and 70.25 are 0.25 s apart,
    // even though the clock moves 1.5 s between the press and the release.
    tor.Image1[0].mouseDown(platform::MouseButton::Left, 0, 5, 5, 70.0);
    t.rig.platform.clock.advance(1.5);
    tor.Image1[0].mouseUp(platform::MouseButton::Left, 0, 5, 5, 70.25);
    EXPECT_EQ(tor.powerGauge.value(), 25);
    EXPECT_EQ(tor.shotResult.caption(), "¡Acierto!");
}

// A fresh career unloads the practice: its next shots count from zero.
TEST(ShotPractice, AFreshCareerCountsFromZero)
{
    Practice t;
    t.shoot(0, 0.25);
    t.shoot(1, 0.4);
    // A fresh career unloads the screen, so showing it again starts the attempts and hits from
    // zero.
    t.rig.g().startFreshCareer();
    auto& tor = t.screen();
    tor.show();
    EXPECT_EQ(tor.attempts.caption(), "0");
    t.shoot(1, 0.25);
    EXPECT_EQ(tor.attempts.caption(), "1");
    EXPECT_EQ(tor.hits.caption(), "1");
}
