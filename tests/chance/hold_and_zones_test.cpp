// The shot's rules without the chance screen: the power of a hold, as the
// bar shows it while held and as the release fixes it, with the deviation
// from the best power; and the goal's zones where two columns overlap. The
// bar, the release and the presses on the screen: shot_power_test.

#include <gtest/gtest.h>

#include "chance/goal_zones.h"
#include "game/shot_power.h"
#include "zone_at.h"

namespace {

using chance_testing::ZoneAt;

TEST(ShotPower, HoldTimesGiveThePowerTheBarAndTheDeviation)
{
    struct Case {
        double seconds;
        int held;      // the bar's value at a tick after this hold
        int released;  // the power of a release after it
        int deviation;
    };
    const Case cases[] = {
        {0.25, 25, 25, 0},     // the optimum
        {0.245, 24, 24, 2},    // 24.5: half to even, down
        {0.255, 26, 26, 2},    // 25.5: half to even, up
        {0.375, 38, 38, 26},   // 37.5 while held: 38
        {0.005, 1, 1, 48},     // rounds to 0 (or 1): bounded to 1
        {0.015, 2, 2, 46},     // 1.5: to 2
        {0.0, 1, 1, 48},
        {0.51, 50, 50, 50},    // bounded to 50
        {3.0, 50, 50, 50},
        {0.495, 50, 50, 50},   // 49.5: even 50
        {0.485, 48, 48, 46},   // 48.5: even 48
        {-1.0, 1, 1, 48},      // a clock that went back gives the least power
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quindaro::PowerWhileHeld(c.seconds), c.held) << c.seconds;
        EXPECT_EQ(quindaro::PowerAtRelease(c.seconds), c.released) << c.seconds;
        EXPECT_EQ(quindaro::PowerDeviation(quindaro::PowerAtRelease(c.seconds)), c.deviation) << c.seconds;
    }
}

// Where two columns overlap, the later column, drawn on top, takes the
// pixel; beside the goal no zone does. (Every pixel on the chance screen:
// shot_power_test.)
TEST(GoalZones, TheOverlapsGoToTheLaterColumn)
{
    const struct {
        int x, y, zone;
    } overlaps[] = {{205, 80, 3}, {338, 150, 7}, {470, 220, 11}, {202, 80, 0}, {340, 150, 7}};
    for (const auto& o : overlaps) EXPECT_EQ(ZoneAt(o.x, o.y), o.zone) << o.x;
    EXPECT_EQ(ZoneAt(62, 100), -1);
    EXPECT_EQ(ZoneAt(100, 287), -1);
}

}  // namespace
