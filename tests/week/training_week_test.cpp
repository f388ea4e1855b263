// The new training week as the week's rule leaves it: condition points by
// fitness, no bonus, nothing allotted, the coach waiting and every
// allotment open again. The training screen's test shows it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "state/training.h"
#include "state/week_cycle.h"
#include "training/training.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using week_testing::RuleCareer;

namespace {

TEST(TrainingWeek, PointsByFitnessAndAFreshAllotment)
{
    struct Case {
        const char* fitness;
        int points;
    } cases[] = {{"8", 2},  {"20", 2}, {"20.9", 2}, {"21", 3}, {"30", 3}, {"40", 4}, {"41", 5},
                 {"50", 5}, {"51", 6}, {"70", 6},   {"71", 7}, {"90", 7}, {"91", 8}, {"100", 8}};
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        auto& state = quindaro::Training(rig.career);
        testing_support::PlantSkill(rig.rules(), 5, c.fitness);
        state.bonusPoints = 4;
        state.weekPoints = 12;
        state.freePoints = 10;
        state.allotmentOpen = {};
        state.allotted[1] = 2;
        state.allotmentCounted[1] = 2;
        state.spentCounted = 2;
        state.coachShown = true;
        state.coachComment = "Bien hecho";
        quindaro::PrepareTrainingWeek(rig.career);
        EXPECT_EQ(state.conditionPoints, c.points) << c.fitness;
        EXPECT_EQ(state.bonusPoints, 0);
        EXPECT_EQ(state.weekPoints, c.points) << c.fitness;
        EXPECT_EQ(state.freePoints, c.points) << c.fitness;
        for (int i = 0; i < 5; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(state.allotted[k], 0) << i;
            EXPECT_TRUE(state.allotmentOpen[k]) << i;
        }
        EXPECT_EQ(state.allotmentCounted, (std::array<std::int16_t, 5>{}));
        EXPECT_EQ(state.spentCounted, 0);
        EXPECT_FALSE(state.coachShown);
        EXPECT_EQ(state.coachComment, "¡A ver qué tal rindes en el entrenamiento!");
    }
}

// A played week: the match's load comes first, then the week's points; an
// injured player gets his points but no training.
TEST(TrainingWeek, TheWeekOpensAfterTheMatchLoad)
{
    struct Case {
        int out;
        bool trainingOpen;
    } cases[] = {{0, true}, {2, false}};
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        testing_support::SetLineUp(rig.career, "titular");
        rig.career.cycle->weeksOut = static_cast<std::int16_t>(c.out);
        testing_support::PlantSkill(rig.rules(), 5, 22);  // 20 after the match: 2 points
        quindaro::Training(rig.career).bonusPoints = 3;
        const quindaro::WeekPlayed week = t.finishWeek(1, 1);
        const auto& state = quindaro::Training(rig.career);
        EXPECT_EQ(testing_support::SkillText(rig.rules(), 5), "20");
        EXPECT_EQ(state.conditionPoints, 2);
        EXPECT_EQ(state.weekPoints, 2);
        EXPECT_EQ(state.bonusPoints, 0);
        EXPECT_TRUE(state.allotmentOpen[0]);
        EXPECT_EQ(state.open, c.trainingOpen) << c.out;
        EXPECT_TRUE(week.freshTraining) << c.out;
    }
}

}  // namespace
