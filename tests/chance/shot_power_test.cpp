// The power bar on the chance screen: the bar while a hold lasts, the
// release that shoots, and where a press lands on the goal (the power of a
// hold and the zones' overlaps, without the screen: hold_and_zones_test).

#include <gtest/gtest.h>

#include <optional>

#include "chance/goal_zones.h"
#include "chance_fixture.h"
#include "state/match_week.h"
#include "support/pointer.h"
#include "zone_at.h"

using namespace chance_testing;
namespace goal = quindaro::goal;

namespace {

// Held on the screen: the bar grows with the ticks, the release fixes the
// power and closes the goal; the shot is decided once.
TEST(ShotPower, AHoldOnTheScreenLoadsTheBarAndTheReleaseShoots)
{
    struct Case {
        double seconds;
        int power;
        int barTwips;
    };
    const Case cases[] = {{0.25, 25, 3125}, {0.6, 50, 6250}, {0.01, 1, 125}, {0.33, 33, 4125}};
    for (const auto& c : cases) {
        Chance t;
        t.open(7);  // a forced long shot
        ASSERT_EQ(t.cs.situationCode, 7);
        EXPECT_EQ(t.cs.Image8.widthTwips(), 15);
        t.cs.Image16[5].mouseDown(platform::MouseButton::Right, 0, 1, 1);
        t.advance(c.seconds);
        if (c.seconds >= 0.2) {
            EXPECT_GT(t.cs.powerGauge.value(), 0) << c.seconds;  // the ticks have grown the bar
            EXPECT_EQ(t.cs.Image8.widthTwips(), t.cs.powerGauge.value() * 125) << c.seconds;
        }
        // Within 22..28 the keeper holds; further off the shot hits the ground.
        const bool onTarget = c.power >= 22 && c.power <= 28;
        if (onTarget) t.draws({0.9, 0.9});
        else t.draws({0.9});
        t.cs.Image16[5].mouseUp(platform::MouseButton::Right, 0, 1, 1);
        EXPECT_EQ(t.cs.powerGauge.value(), c.power) << c.seconds;
        EXPECT_EQ(t.cs.Image8.widthTwips(), c.barTwips) << c.seconds;
        for (int k = 0; k < 12; ++k) EXPECT_FALSE(t.cs.Image16[k].enabled()) << c.seconds << " zone " << k;
        EXPECT_EQ(t.cs.Image19.visible(), onTarget) << c.seconds;  // the keeper at zone 5
        EXPECT_EQ(t.cs.Image13.visible(), !onTarget) << c.seconds;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.seconds;
        // Ticks after the release change nothing; a second release cannot come.
        t.advance(0.5);
        EXPECT_EQ(t.cs.powerGauge.value(), c.power) << c.seconds;
        t.cs.Image16[5].mouseUp(platform::MouseButton::Left, 0, 1, 1);
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.seconds;
    }
}

// The power is the time between the press's and the release's input stamps,
// however long the machine took between handling them; input without stamps
// (or stamps out of order) is timed on the clock.
TEST(ShotPower, AHoldIsTimedByItsInputStamps)
{
    struct Case {
        std::optional<double> pressStamp, releaseStamp;
        double clockSeconds;  // how far the clock moved between the handlers
        int power;
    };
    const Case cases[] = {
        {50.0, 50.245, 0.9, 24},  // a busy machine: 24.5 to even, not 90
        {50.0, 50.3, 0.05, 30},   // handled faster than held
        {50.0, 50.0, 0.3, 1},     // one stamp for both: a hold of 0 s, the least power
        {{}, {}, 0.33, 33},       // no stamps: the clock
        {50.0, {}, 0.27, 27},     // one stamp missing: the clock
        {50.0, 49.0, 0.25, 25},   // stamps out of order (a wrapped counter): the clock
    };
    for (const auto& c : cases) {
        Chance t;
        t.open(7);
        testing_support::Pointer pointer(t.g.stage());
        const goal::Rect zone = goal::ZonePixels(5);
        ASSERT_EQ(pointer.press(zone.left + 10, zone.top + 10, platform::MouseButton::Left, c.pressStamp),
                  &t.cs.Image16[5]);
        t.advance(c.clockSeconds);
        if (c.power >= 22 && c.power <= 28) t.draws({0.9, 0.9});  // on target: past the keeper or not
        else t.draws({0.9});
        pointer.release(zone.left + 10, zone.top + 10, platform::MouseButton::Left, c.releaseStamp);
        EXPECT_EQ(t.cs.powerGauge.value(), c.power) << c.clockSeconds;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.clockSeconds;
    }
}

// Esc during a hold opens the quit question, which ends the hold: while the
// box is up the bar stays at rest and the release shoots nothing; after
// "Continuar" a late release shoots nothing either and the next hold is a
// shot of its own.
TEST(ShotPower, AQuitQuestionDuringAHoldEndsItWithoutAShot)
{
    Chance t;
    t.open(7);
    auto& zone = t.cs.Image16[5];
    zone.mouseDown(platform::MouseButton::Left, 0, 1, 1);
    t.advance(0.3);
    ASSERT_GT(t.cs.powerGauge.value(), 20);
    auto atRest = [&] {
        EXPECT_EQ(t.cs.powerGauge.value(), 0);
        EXPECT_EQ(t.cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);
    };
    t.rig.whileNextBoxIsUp([&] {
        atRest();
        t.advance(0.5);  // the bar's timer ticks beneath the box
        atRest();
        zone.mouseUp(platform::MouseButton::Left, 0, 1, 1);
    });
    t.cs.keyPress(27);  // no draws scripted: a shot would fail the test

    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_TRUE(t.rig.messages[0].quitButtons);
    atRest();
    zone.mouseUp(platform::MouseButton::Left, 0, 1, 1);
    t.advance(0.5);
    atRest();
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(t.cs.Image16[k].enabled()) << k;

    t.shoot(5, 0.25, {0.9, 0.9});
    EXPECT_EQ(t.cs.powerGauge.value(), 25);
    EXPECT_TRUE(t.cs.Image19.visible());  // the keeper holds at zone 5
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

// A hold is timed on the monotonic clock: across midnight it keeps its power.
TEST(ShotPower, AHoldAcrossMidnightKeepsItsPower)
{
    Chance t;
    t.open(7);
    t.rig.platform.clock.setTimeOfDay(86399.9);
    t.shoot(0, 0.25, {kMiss});
    EXPECT_EQ(t.cs.powerGauge.value(), 25);
    EXPECT_EQ(t.cs.Image8.widthTwips(), 3125);
}

TEST(ShotPower, ABarAtRestDoesNotMoveWithoutAPress)
{
    Chance t;
    t.open(2);
    t.advance(1.0);
    EXPECT_EQ(t.cs.powerGauge.value(), 0);
    EXPECT_EQ(t.cs.Image8.widthTwips(), 15);
}

// At a choice the zones are closed; a release that still reaches one sets
// the power and decides nothing.
TEST(ShotPower, AReleaseAtAChoiceSetsThePowerOnly)
{
    Chance t;
    t.open(9);
    ASSERT_EQ(t.cs.situationCode, 9);
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(t.cs.Image16[k].enabled());
    t.cs.Image16[3].setEnabled(true);
    t.shoot(3, 0.25, {});
    EXPECT_EQ(t.cs.powerGauge.value(), 25);
    EXPECT_EQ(t.cs.verdict.caption(), "");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

// The release goes to the zone pressed even when the pointer has left it,
// as the Qt host delivers it.
TEST(ShotPower, AReleaseOutsideThePressedZoneStillShoots)
{
    struct Case {
        int releaseX, releaseY;
    };
    const Case cases[] = {{900, 700}, {10, 10}, {500, 250}};  // far off, a corner, another zone
    for (const auto& c : cases) {
        Chance t;
        t.open(5);
        testing_support::Pointer pointer(t.g.stage());
        const goal::Rect zone = goal::ZonePixels(1);
        ASSERT_EQ(pointer.press(zone.left + 10, zone.top + 10), &t.cs.Image16[1]);
        t.advance(0.25);
        t.draws({0.1, 0.9});  // past the keeper, instinct doubled
        pointer.release(c.releaseX, c.releaseY);
        EXPECT_EQ(t.cs.powerGauge.value(), 25) << c.releaseX;
        EXPECT_EQ(t.cs.verdict.caption(), "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!")
            << c.releaseX;
        EXPECT_EQ(t.g.career.week->playerGoals, 1) << c.releaseX;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.releaseX;
    }
}

// Every pixel of the goal reaches the zone that the shared geometry names;
// where two columns overlap the later column, drawn on top, takes it.
TEST(GoalZones, ThePressHitsTheZoneOfTheSharedGeometry)
{
    Chance t;
    t.open(5);
    testing_support::Pointer pointer(t.g.stage());
    for (int k = 0; k < goal::kZones; ++k) {
        const goal::Rect r = goal::ZonePixels(k);
        const auto& zone = t.cs.Image16[k];
        EXPECT_EQ(goal::Rect({zone.left(), zone.top(), zone.width(), zone.height()}), r) << k;
    }
    int checked = 0;
    for (int y = 60; y < 300; ++y) {
        for (int x = 50; x < 630; ++x) {
            const int k = ZoneAt(x, y);
            platform::Control* hit = pointer.hit(x, y);
            if (k < 0) {
                EXPECT_TRUE(hit == nullptr || hit->name() != "Image16") << x << "," << y;
            } else {
                ASSERT_EQ(hit, &t.cs.Image16[k]) << x << "," << y;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
