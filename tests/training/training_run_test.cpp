// The week's training run as a rule, without the screen: each skill's gain
// drawn from its points, the fitness moved by the points spent, the
// coach's verdict on the gain; and reading a skill, which runs nothing.
// The training screen showing what the run left: training_test.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "game/career.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/skill.h"
#include "state/training.h"
#include "support/rules_rig.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/weekly_cycle.h"

namespace {

using testing_support::RulesRig;

// A career past its first training week (six zeros drawn), the coach at 3,
// and a new week opened with these skills 0..5.
struct Week {
    RulesRig rig;

    explicit Week(std::array<int, 6> skills)
    {
        rig.setup->startSkills = {50, 40, 30, 20, 10, 50};
        rig.career.record->coach = 3;
        rig.startTraining();
        for (int i = 0; i < 6; ++i) testing_support::PlantSkill(rig.rules(), i, skills[static_cast<std::size_t>(i)]);
        quindaro::PrepareTrainingWeek(rig.career);
        state().open = true;
    }
    quindaro::TrainingState& state() { return quindaro::Training(rig.career); }
    // Points allotted to skills 0..4, as the spin buttons allot them.
    void allot(std::array<int, 5> points)
    {
        for (int i = 0; i < 5; ++i) quindaro::AllotPoints(state(), i, points[static_cast<std::size_t>(i)]);
    }
    // The run with a draw per skill 0..4 and the fitness draw.
    void run(std::array<double, 5> skillDraws, double fitnessDraw)
    {
        for (double d : skillDraws) rig.draws({d});
        rig.draws({fitnessDraw});
        quindaro::RunTraining(rig.rules());
        EXPECT_EQ(rig.random.remaining(), 0u);
    }
    int trained(quindaro::Skill s) { return state().trainedValue(s); }
};

TEST(Training, GainsDrawnPerSkill)
{
    const struct {
        int skill;
        int points;
        double draw;
        int after;
    } cases[] = {
        {50, 0, 0.99, 50},  // no points, no gain
        {50, 3, 0.1, 51},   // 0.8 -> 1
        {50, 3, 0.99, 53},  // 3.47 -> 3
        {50, 2, 0.5, 52},   // 1.5 -> 2, a half to the even neighbour
        {50, 4, 0.5, 52},   // 2.5 -> 2
        {50, 5, 0.92, 55},
        {98, 5, 0.92, 100},  // capped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " " << c.points << " " << c.draw);
        Week week({c.skill, 40, 30, 20, 10, 50});
        week.allot({c.points, 0, 0, 0, 0});
        const int reseeds = week.rig.random.randomizeCalls;
        week.run({c.draw, 0, 0, 0, 0}, 0);
        EXPECT_EQ(week.trained(quindaro::Skill::ShotPower), c.after);
        EXPECT_EQ(week.state().gain, c.after - c.skill);
        // A capped skill reseeds once more before the next draw.
        EXPECT_EQ(week.rig.random.randomizeCalls - reseeds, c.after == 100 ? 2 : 1);
        EXPECT_EQ(week.trained(quindaro::Skill::Total), c.after + 40 + 30 + 20 + 10 + 50);
        // The skill itself moves only when the week is played.
        EXPECT_EQ(quindaro::SkillOf(week.rig.career, quindaro::Skill::ShotPower), c.skill);
    }
}

TEST(Training, FitnessFollowsThePointsSpent)
{
    const struct {
        int fitness;
        std::array<int, 5> allot;
        int free;  // points of the week beyond the allotment
        double draw;
        int after;
    } cases[] = {
        {50, {0, 0, 0, 0, 0}, 6, 0.95, 59},  // k 10
        {96, {0, 0, 0, 0, 0}, 8, 0.5, 100},  // +5, capped at 100
        {50, {4, 0, 0, 0, 0}, 2, 0.99, 51},  // k 2
        {50, {5, 0, 0, 0, 0}, 1, 0.99, 50},  // k 1 never changes it
        {50, {5, 1, 0, 0, 0}, 0, 0.5, 49},   // k -1
        {50, {5, 5, 0, 0, 0}, 0, 0.0, 50},   // a draw of 0 spares him
        {50, {5, 5, 0, 0, 0}, 0, 0.99, 42},  // k -8
        {60, {5, 5, 1, 0, 0}, 0, 0.99, 50},  // k -10
        {15, {5, 5, 1, 0, 0}, 0, 0.99, 10},  // not below 10
    };
    for (const auto& c : cases) {
        int spent = 0;
        for (int v : c.allot) spent += v;
        SCOPED_TRACE(testing::Message() << c.fitness << ", " << spent << " spent, draw " << c.draw);
        Week week({50, 40, 30, 20, 10, c.fitness});
        week.state().weekPoints = spent + c.free;
        week.allot(c.allot);
        ASSERT_EQ(week.state().spentCounted, spent);
        week.run({0, 0, 0, 0, 0}, c.draw);
        EXPECT_EQ(week.trained(quindaro::Skill::Fitness), c.after);
    }
}

TEST(Training, TheCoachJudgesTheGain)
{
    const struct {
        int points;  // all on shot power
        double draw;
        int gain;
        int picture;
        const char* comment;
        int coach;  // from 3
    } cases[] = {
        {5, 0.92, 5, 3, "¡Así me gusta! ¡Gran entrenamiento!", 4},
        {5, 0.72, 4, 2, "Buen entrenamiento, ¡sigue así!", 3},
        {5, 0.52, 3, 2, "Buen entrenamiento, ¡sigue así!", 3},
        {5, 0.32, 2, 4, "Mal entrenamiento, chaval.", 3},
        {5, 0.12, 1, 4, "Mal entrenamiento, chaval.", 3},
        {0, 0.5, 0, 1, "No puede ser. ¿De verdad quieres jugar en nuestro equipo?", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        Week week({50, 40, 30, 20, 10, 50});
        week.rig.career.record->coach = 3;
        week.allot({c.points, 0, 0, 0, 0});
        week.run({c.draw, 0, 0, 0, 0}, 0);
        const quindaro::TrainingState& t = week.state();
        EXPECT_EQ(t.gain, c.gain);
        EXPECT_EQ(quindaro::TrainingVerdict(t.gain).picture, c.picture);
        EXPECT_TRUE(t.coachShown);
        EXPECT_EQ(t.coachComment, c.comment);
        EXPECT_EQ(week.rig.career.record->coach, c.coach);
        // The week is trained: no second run, no allotment.
        EXPECT_FALSE(t.open);
        EXPECT_EQ(t.allotmentOpen, (std::array<bool, 5>{}));
    }
    // Beyond 20 too: the weekly cycle brings it back.
    Week star({50, 40, 30, 20, 10, 50});
    star.rig.career.record->coach = 20;
    star.allot({5, 0, 0, 0, 0});
    star.run({0.92, 0, 0, 0, 0}, 0);
    EXPECT_EQ(star.rig.career.record->coach, 21);
}

// Reading a skill or the week's training is a read: before the career's
// start as after it, it draws nothing (the script is empty) and changes
// nothing, and a career not started stays so.
TEST(Training, ReadingASkillStartsNothing)
{
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "a started career" : "before the career's start");
        RulesRig rig;
        rig.setup->startSkills = {50, 40, 30, 20, 10, 60};
        if (started) rig.startCareer();
        const quindaro::Career before = rig.career;
        const int reseeds = rig.random.randomizeCalls;
        int sum = 0;
        for (int k = 0; k < quindaro::kOwnSkills; ++k) sum += quindaro::SkillOf(rig.career, quindaro::SkillAt(k));
        EXPECT_EQ(quindaro::SkillOf(rig.career, quindaro::Skill::Total), sum);
        EXPECT_EQ(quindaro::Training(rig.career).started, started);
        EXPECT_EQ(rig.random.remaining(), 0u);
        EXPECT_EQ(rig.random.randomizeCalls, reseeds);
        EXPECT_TRUE(rig.career == before);
    }
}

}  // namespace
