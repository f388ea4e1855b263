// A shot at a target of the shot practice (and of the studio wall) as the
// rule judges it from the power released: a hit within two of the optimum,
// every shot counted. The practice's screen, which releases the bar and
// shows the answer, is shot_practice_test's.

#include <gtest/gtest.h>

#include <string>

#include "game/shot_power.h"

namespace {

TEST(TargetShot, HitsWithinTwoOfTheOptimumAndCountsEveryShot)
{
    const struct {
        int power;
        bool hit;
    } shots[] = {
        {1, false},  {21, false}, {22, false},  // 6 away (twice the distance) and more
        {23, true},  {24, true},  {25, true},  {26, true}, {27, true},  // 4 away at most
        {28, false}, {29, false}, {50, false},
    };
    quindaro::ShotCount count{.hits = 2, .attempts = 7};  // shots before these
    int hits = 2;
    int attempts = 7;
    for (const auto& s : shots) {
        const std::string what = "power " + std::to_string(s.power) + ", " +
                                 std::to_string(quindaro::PowerDeviation(s.power)) + " away";
        EXPECT_EQ(quindaro::HitsTheTarget(s.power), s.hit) << what;
        EXPECT_EQ(quindaro::ShootAtTheTarget(count, s.power), s.hit) << what;
        hits += s.hit ? 1 : 0;
        ++attempts;
        EXPECT_EQ(count.hits, hits) << what;
        EXPECT_EQ(count.attempts, attempts) << what;
    }
}

}  // namespace
