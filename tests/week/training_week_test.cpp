// The new training week: condition points by fitness, no bonus, nothing
// allotted, the coach waiting and the spin buttons open again.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "state/week_cycle.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"
#include "support/match_sheet.h"

using week_testing::Career;

namespace {

TEST(TrainingWeek, PointsByFitnessAndAFreshAllotment)
{
    struct Case {
        const char* fitness;
        const char* points;
    } cases[] = {{"8", "2"},  {"20", "2"}, {"20.9", "2"}, {"21", "3"}, {"30", "3"}, {"40", "4"}, {"41", "5"},
                 {"50", "5"}, {"51", "6"}, {"70", "6"},   {"71", "7"}, {"90", "7"}, {"91", "8"}, {"100", "8"}};
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& tr = *t.g.trainingScreen;
        auto& state = quindaro::Training(t.g.career);
        testing_support::PlantSkill(t.g, 5, c.fitness);
        state.bonusPoints = 4;
        state.weekPoints = 12;
        state.allotmentOpen = {};
        state.allotted[1] = 2;
        state.allotmentCounted[1] = 2;
        state.spentCounted = 2;
        state.coachShown = true;
        state.coachComment = "Bien hecho";
        quindaro::ShowTraining(t.g);
        for (int i = 0; i <= 4; ++i) tr.UpDown1[i].setMax(2);
        quindaro::PrepareTrainingWeek(t.g.career);
        // The rule shows nothing: the press shows the fresh week after it.
        EXPECT_EQ(tr.bonusLabel[0].caption(), "4");
        quindaro::ShowTraining(t.g, quindaro::SpinRange::Fresh);
        EXPECT_EQ(tr.conditionPointsLabel[7].caption(), c.points) << c.fitness;
        EXPECT_EQ(tr.bonusLabel[0].caption(), "0");
        EXPECT_EQ(tr.weekPointsLabel.caption(), c.points) << c.fitness;
        EXPECT_EQ(tr.Label5[5].caption(), c.points) << c.fitness;
        for (int i = 0; i <= 4; ++i) {
            EXPECT_EQ(tr.Label5[i].caption(), "0") << i;
            EXPECT_EQ(tr.UpDown1[i].max(), 5) << i;
            EXPECT_TRUE(tr.UpDown1[i].enabled()) << i;
        }
        EXPECT_EQ(state.allotmentCounted, (std::array<std::int16_t, 5>{}));
        EXPECT_EQ(state.spentCounted, 0);
        EXPECT_FALSE(tr.Picture1.visible());
        EXPECT_EQ(tr.Label4.caption(), "¡A ver qué tal rindes en el entrenamiento!");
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
        Career t(6, 2);
        auto& g = t.g;
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        testing_support::SetLineUp(t.g, "titular");
        t.g.career.cycle->weeksOut = static_cast<std::int16_t>(c.out);
        testing_support::PlantSkill(g, 5, 22);  // 20 after the match: 2 points
        quindaro::Training(g.career).bonusPoints = 3;
        t.finishWeek(1, 1);
        EXPECT_EQ(testing_support::SkillText(g, 5), "20");
        EXPECT_EQ(g.trainingScreen->conditionPointsLabel[7].caption(), "2");
        EXPECT_EQ(g.trainingScreen->weekPointsLabel.caption(), "2");
        EXPECT_EQ(g.trainingScreen->bonusLabel[0].caption(), "0");
        EXPECT_TRUE(g.trainingScreen->UpDown1[0].enabled());
        EXPECT_EQ(g.trainingScreen->Command1.enabled(), c.trainingOpen) << c.out;
    }
}

}  // namespace
