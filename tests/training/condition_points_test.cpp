// The week's condition points by the player's fitness, and a new week that
// takes them, without the game. The training screen that shows them:
// training_test.

#include <gtest/gtest.h>

#include <array>

#include "state/training.h"
#include "support/rules_rig.h"
#include "training/training.h"
#include "week/weekly_cycle.h"

namespace {

TEST(Training, ConditionPointsByFitness)
{
    const struct {
        double fitness;
        int points;
    } cases[] = {{20, 2}, {21, 3}, {30, 3}, {31, 4}, {50, 5}, {51, 6}, {70, 6}, {71, 7}, {90, 7}, {91, 8}};
    for (const auto& c : cases) EXPECT_EQ(quindaro::ConditionPoints(c.fitness), c.points) << c.fitness;
}

// A new week takes the points of the fitness the player has: no bonus, all
// of them free.
TEST(Training, ANewWeekTakesThePointsOfThePlayersFitness)
{
    testing_support::RulesRig rig;
    rig.startCareer();
    auto& week = quindaro::Training(rig.career);
    week.bonusPoints = 2;
    constexpr std::array<int, 6> kSkills = {50, 40, 30, 20, 10, 71};
    for (int i = 0; i < 6; ++i) testing_support::PlantSkill(rig.rules(), i, kSkills[static_cast<std::size_t>(i)]);

    quindaro::PrepareTrainingWeek(rig.career);

    EXPECT_EQ(week.conditionPoints, 7);
    EXPECT_EQ(week.bonusPoints, 0);
    EXPECT_EQ(week.weekPoints, 7);
    EXPECT_EQ(week.freePoints, 7);
}

}  // namespace
