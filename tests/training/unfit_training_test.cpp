// The week's training of an exhausted or an injured player.

#include <gtest/gtest.h>

#include <array>

#include "life/health_countdown.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/training.h"
#include "support/rules_rig.h"
#include "training/training.h"
#include "training/unfit_training.h"

using quindaro::Health;
using testing_support::RulesRig;

namespace {

using Allotment = std::array<int, quindaro::kTrainableSkills>;

// Fitness of 10 or less: one condition point, the week's and the free points
// follow it and the bonus of 2; an open week's allotment of 5 is fitted to
// the 3 points from the last skill up.
TEST(UnfitTraining, AnExhaustedPlayersWeek)
{
    // Each case starts from the same week (6 condition points, bonus 2, 8 week points, 3 free, 2,
    // 2 and 1 allotted) and gives what the limit must leave. Fitness 11 is above the line and
    // changes nothing. At fitness 10 with the week closed, the points still drop to 1 condition
    // and 3 week points, but the allotment and the 3 free points stay.
    const struct {
        int fitness;
        bool open;
        bool fitted;
        int conditionPoints, weekPoints, freePoints;
        Allotment allotted;
    } cases[] = {
        {11, true, false, 6, 8, 3, {2, 2, 1, 0, 0}},
        {10, false, false, 1, 3, 3, {2, 2, 1, 0, 0}},
        {10, true, true, 1, 3, 0, {2, 1, 0, 0, 0}},
        {3, true, true, 1, 3, 0, {2, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        RulesRig rig;
        rig.loadSetUp();
        rig.startTraining();
        // Fitness is written straight into the skills array, so the limit reads it without any
        // rule moving it first.
        rig.career.player->skills[static_cast<std::size_t>(quindaro::Skill::Fitness)] = c.fitness;
        auto& t = quindaro::Training(rig.career);
        t.conditionPoints = 6;
        t.bonusPoints = 2;
        t.weekPoints = 8;
        t.freePoints = 3;
        t.allotted = {2, 2, 1, 0, 0};
        t.open = c.open;
        // The return value tells whether the allotment was cut. Only an open week at fitness 10 or
        // less is cut: 2, 2, 1 (5 points) becomes 2, 1, 0 (3 points), taken off from skill 4
        // downwards, and no free points remain.
        EXPECT_EQ(quindaro::LimitExhaustedTraining(rig.career), c.fitted) << c.fitness << " " << c.open;
        EXPECT_EQ(t.conditionPoints, c.conditionPoints) << c.fitness << " " << c.open;
        EXPECT_EQ(t.weekPoints, c.weekPoints) << c.fitness << " " << c.open;
        EXPECT_EQ(t.freePoints, c.freePoints) << c.fitness << " " << c.open;
        EXPECT_EQ(t.allotted, c.allotted) << c.fitness << " " << c.open;
        // The limit never opens or closes the week; the flag stays as planted in every case.
        EXPECT_EQ(t.open, c.open) << c.fitness << " " << c.open;
    }
}

// The check returns true exactly when it closed the week. Each case opens the week first, so a
// false return must leave it open.
TEST(UnfitTraining, OnlyAnInjuredPlayerIsKeptFromTraining)
{
    const struct {
        Health health;
        bool closed;
    } cases[] = {{Health::Injured, true}, {Health::Fit, false}, {Health::Suspended, false}};
    for (const auto& c : cases) {
        RulesRig rig;
        rig.loadSetUp();
        rig.startTraining();
        quindaro::Training(rig.career).open = true;
        rig.career.life->health = c.health;
        EXPECT_EQ(quindaro::CloseTrainingToTheInjured(rig.career), c.closed) << quindaro::HealthWord(c.health);
        EXPECT_EQ(quindaro::Training(rig.career).open, !c.closed) << quindaro::HealthWord(c.health);
    }
}

}  // namespace
