// The training week on its screen: condition points (by fitness, without
// the screen: condition_points_test), the allotment with the spin buttons,
// the training run and the coach's verdict as the screen shows them (the
// run's gains, fitness and verdict by the rule: training_run_test), and the
// new week as the screen shows it once the week's rule has opened it,
// after a played week too.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <array>
#include <cstdint>
#include <string>

#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "state/player.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "training/skills.h"
#include "training/training_screen.h"
#include "week/week_rig.h"
#include "week/weekly_cycle.h"
#include "support/match_sheet.h"

using testing_support::GameRig;

namespace {

std::string coachPicture(int k) { return std::string(quindaro::pic::kTrainingCoach[k - 1].file); }

// A career whose start skills are known; its first training week has run
// (its fitness draw given), the training screen is shown.
struct Training {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::TrainingScreen* t = nullptr;

    explicit Training(int startFitness = 50, double firstFitnessDraw = 0)
    {
        g.setup->startSkills = {50, 40, 30, 20, 10, static_cast<std::int16_t>(startFitness)};
        g.career.record->coach = 3;
        rig.platform.random.push({0, 0, 0, 0, 0, firstFitnessDraw});
        quindaro::StartTraining(g.rules());
        t = &*g.trainingScreen;
        t->show();
    }
    // A new week as the weekly cycle opens it, with these skills 0..5.
    void openWeek(std::array<int, 6> skills)
    {
        for (int i = 0; i < 6; ++i) testing_support::PlantSkill(g, i, skills[static_cast<std::size_t>(i)]);
        quindaro::PrepareTrainingWeek(g.career);
        testing_support::PlantTrainingOpen(g, true);
    }
    void up(int skill, int steps = 1)
    {
        for (int k = 0; k < steps; ++k) t->UpDown1[skill].up();
    }
    void down(int skill) { t->UpDown1[skill].down(); }
    // The training run with a draw per skill 0..4 and the fitness draw.
    void run(std::array<double, 5> skillDraws, double fitnessDraw)
    {
        for (double d : skillDraws) rig.platform.random.push({d});
        rig.platform.random.push({fitnessDraw});
        t->Command1.click();
    }
    std::string allotted(int i) { return t->Label5[i].caption(); }
    quindaro::TrainingState& state() { return quindaro::Training(g.career); }
    std::array<int, 5> maxima()
    {
        std::array<int, 5> m{};
        for (int i = 0; i < 5; ++i) m[static_cast<std::size_t>(i)] = t->UpDown1[i].max();
        return m;
    }
};

}  // namespace

// A new week shows the points of the fitness the player has (the points by
// fitness, and the week that takes them: condition_points_test).
TEST(Training, ANewWeekShowsThePointsOfThePlayersFitness)
{
    Training week;
    week.openWeek({50, 40, 30, 20, 10, 71});
    EXPECT_EQ(week.t->conditionPointsLabel[7].caption(), "7");
    EXPECT_EQ(week.t->bonusLabel[0].caption(), "0");
    EXPECT_EQ(week.t->weekPointsLabel.caption(), "7");
    EXPECT_EQ(week.t->Label5[5].caption(), "7");
}

TEST(Training, TheFirstWeekIsClosedAndCostsTheCoachsFavour)
{
    const struct {
        int startFitness;
        double draw;
        const char* points;
        const char* train;
        const char* fitnessAfter;
    } cases[] = {
        {20, 0.0, "2", "4", "20"},
        {91, 0.95, "8", "10", "100"},  // 91 + 9, capped
        {50, 0.95, "5", "7", "59"},
    };
    for (const auto& c : cases) {
        Training first(c.startFitness, c.draw);
        auto& t = *first.t;
        SCOPED_TRACE(c.startFitness);
        EXPECT_EQ(t.conditionPointsLabel[7].caption(), c.points);
        EXPECT_EQ(t.bonusLabel[0].caption(), "2");
        EXPECT_EQ(t.weekPointsLabel.caption(), c.train);
        EXPECT_EQ(t.Label5[5].caption(), c.train);
        EXPECT_EQ(t.Label3[5].caption(), std::to_string(c.startFitness));
        const char* unchanged[5] = {"50", "40", "30", "20", "10"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(t.trainedLabels[i].caption(), unchanged[i]);
        EXPECT_EQ(t.trainedLabels[5].caption(), c.fitnessAfter);
        EXPECT_EQ(first.state().gain, 0);
        EXPECT_EQ(t.Picture1.picture(), coachPicture(1));
        EXPECT_TRUE(t.Picture1.visible());
        EXPECT_TRUE(t.trainedHeading.visible());
        EXPECT_EQ(t.Label4.caption(), "No puede ser. ¿De verdad quieres jugar en nuestro equipo?");
        EXPECT_EQ(std::to_string(first.g.career.record->coach), "2");
        EXPECT_FALSE(t.Command1.enabled());
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.UpDown1[i].enabled());
        // Its points cannot be spent.
        first.up(0);
        EXPECT_EQ(first.allotted(0), "0");
    }
}

TEST(Training, TheNextWeekButtonOpensAFreshWeek)
{
    Training week(60);
    week.state().coachComment = "x";
    quindaro::ShowTraining(week.g);
    week.g.career.cycle->weeksOut = 0;
    // The next-week press's two steps for the training week, then the
    // fresh week shown as the press shows it.
    quindaro::ResetWeekFlags(week.g.career);
    quindaro::PrepareTrainingWeek(week.g.career);
    quindaro::ShowTraining(week.g, quindaro::SpinRange::Fresh);
    auto& t = *week.t;
    EXPECT_TRUE(t.Command1.enabled());
    EXPECT_EQ(t.Label4.caption(), "¡A ver qué tal rindes en el entrenamiento!");
    EXPECT_FALSE(t.Picture1.visible());
    EXPECT_EQ(t.weekPointsLabel.caption(), "6");
    EXPECT_EQ(t.bonusLabel[0].caption(), "0");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(t.UpDown1[i].enabled());
        EXPECT_EQ(t.UpDown1[i].max(), 5);
        EXPECT_EQ(week.allotted(i), "0");
    }
}

TEST(Training, AllotmentFreezesWhenEveryPointIsSpent)
{
    Training week;
    week.openWeek({50, 40, 30, 20, 10, 40});  // 4 points
    week.up(0, 3);
    EXPECT_EQ(week.t->Label5[5].caption(), "1");
    EXPECT_EQ(week.maxima(), (std::array<int, 5>{5, 5, 5, 5, 5}));
    week.up(1);
    EXPECT_EQ(week.t->Label5[5].caption(), "0");
    EXPECT_EQ(week.maxima(), (std::array<int, 5>{3, 1, 0, 0, 0}));
    week.up(2);
    week.up(0);
    EXPECT_EQ(week.allotted(2), "0");
    EXPECT_EQ(week.allotted(0), "3");
    EXPECT_EQ(week.state().spentCounted, 4);
    // Lowering one allotment frees every button.
    week.down(1);
    EXPECT_EQ(week.allotted(1), "0");
    EXPECT_EQ(week.t->Label5[5].caption(), "1");
    EXPECT_EQ(week.maxima(), (std::array<int, 5>{5, 5, 5, 5, 5}));
    week.up(2);
    EXPECT_EQ(week.allotted(2), "1");
    EXPECT_EQ(week.state().allotmentCounted[0], 3);
    EXPECT_EQ(week.state().allotmentCounted[2], 1);

    // No skill takes more than 5 points, however many are free.
    Training rich;
    rich.openWeek({50, 40, 30, 20, 10, 95});  // 8 points
    rich.up(3, 7);
    EXPECT_EQ(rich.allotted(3), "5");
    EXPECT_EQ(rich.t->Label5[5].caption(), "3");
}

// The training button runs the week's training (its gains, fitness and
// verdict by the rule alone: training_run_test) and shows what the run
// left: each trained value and their total beside the skills, which stay
// until the week is played; the coach's picture for the verdict and his
// comment; the button and the spin buttons closed.
TEST(TrainingScreen, TheRunShowsWhatTheRuleLeft)
{
    const struct {
        int points;  // all on shot power
        double draw;
        int picture;
    } cases[] = {{5, 0.92, 3}, {5, 0.52, 2}, {5, 0.12, 4}, {0, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Training week;
        week.openWeek({50, 40, 30, 20, 10, 50});
        week.up(0, c.points);
        week.run({c.draw, 0, 0, 0, 0}, 0.95);
        const quindaro::TrainingState& state = week.state();
        auto& t = *week.t;
        EXPECT_TRUE(t.trainedHeading.visible());
        for (int i = 0; i < quindaro::kSkillCount; ++i) {
            EXPECT_EQ(t.trainedLabels[i].caption(), std::to_string(state.trainedValue(quindaro::SkillAt(i)))) << i;
            EXPECT_TRUE(t.trainedLabels[i].visible()) << i;
        }
        EXPECT_EQ(t.Label3[0].caption(), "50");
        EXPECT_EQ(t.Picture1.picture(), coachPicture(c.picture));
        EXPECT_TRUE(t.Picture1.visible());
        EXPECT_EQ(t.Label4.caption(), state.coachComment);
        EXPECT_FALSE(t.Command1.enabled());
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.UpDown1[i].enabled()) << i;
    }
}

TEST(Training, AnExhaustedPlayersPointsLowerTheAllotment)
{
    const struct {
        const char* bonus;
        std::array<int, 5> allot;  // of 7 points at fitness 80
        std::array<const char*, 5> after;
        const char* free;
    } cases[] = {
        {"0", {3, 2, 0, 0, 0}, {"1", "0", "0", "0", "0"}, "0"},
        {"2", {1, 1, 1, 1, 0}, {"1", "1", "1", "0", "0"}, "0"},
        {"2", {0, 2, 0, 0, 0}, {"0", "2", "0", "0", "0"}, "1"},  // still fits
    };
    for (const auto& c : cases) {
        Training week;
        week.openWeek({50, 40, 30, 20, 10, 80});
        week.state().bonusPoints = std::stoi(c.bonus);
        quindaro::ShowTraining(week.g);
        for (int i = 0; i < 5; ++i) week.up(i, c.allot[static_cast<std::size_t>(i)]);
        // A hard week drains him; the screen is opened again from the bar.
        testing_support::PlantSkill(week.g, 5, 10);
        week.t->hide();
        week.rig.platform.random.push({0.9});  // the decline of high skills
        week.g.mainFrame().show();
        testing_support::NavIcon(week.g.mainFrame(), 7).click();
        auto& t = *week.t;
        SCOPED_TRACE(c.bonus);
        EXPECT_EQ(t.conditionPointsLabel[7].caption(), "1");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(week.allotted(i), c.after[static_cast<std::size_t>(i)]);
        EXPECT_EQ(t.Label5[5].caption(), c.free);
        week.run({0.99, 0.99, 0.99, 0.99, 0.99}, 0);
        EXPECT_LE(week.state().spentCounted, std::stoi(t.weekPointsLabel.caption()));
        EXPECT_LE(week.state().gain, std::stoi(t.weekPointsLabel.caption()));
    }
}

TEST(Training, PointsAddedAfterEverythingWasSpentWaitForALoweredAllotment)
{
    Training week;
    week.openWeek({50, 40, 30, 20, 10, 40});  // 4 points
    week.up(0, 4);
    ASSERT_EQ(week.maxima(), (std::array<int, 5>{4, 0, 0, 0, 0}));
    // Advice adds points to the week and to the free points.
    week.state().weekPoints += 2;
    week.state().freePoints += 2;
    quindaro::ShowTraining(week.g);
    EXPECT_EQ(week.t->Label5[5].caption(), "2");
    week.up(1);
    EXPECT_EQ(week.allotted(1), "0");
    week.down(0);
    week.up(1, 3);
    EXPECT_EQ(week.allotted(0), "3");
    EXPECT_EQ(week.allotted(1), "3");
    EXPECT_EQ(week.t->Label5[5].caption(), "0");
}

// «¿Te tiras en el área?»: unanswered at first; the option the player
// takes (the host sets it) goes to the career, where the match reads it.
TEST(Training, TheDiveAnswerGoesToTheCareer)
{
    using Dive = quindaro::TrainingState::Dive;
    Training week;
    EXPECT_EQ(week.state().dive, Dive::Unanswered);
    EXPECT_FALSE(week.t->diveOptions[0].value());
    EXPECT_FALSE(week.t->diveOptions[1].value());
    const struct {
        int option;
        Dive dive;
    } answers[] = {{1, Dive::No}, {0, Dive::Yes}, {1, Dive::No}};
    for (const auto& a : answers) {
        week.t->diveOptions[a.option].setValue(true);
        EXPECT_EQ(week.state().dive, a.dive) << a.option;
        EXPECT_FALSE(week.t->diveOptions[1 - a.option].value()) << a.option;
    }
}

// The career's first training week, a step of its start, may change
// nothing but the training, the skills and the coach's rating; and it
// runs once a career.
TEST(Training, TheFirstWeekTouchesOnlyTheTrainingTheSkillsAndTheCoachsRating)
{
    GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    g.career.training->started = false;  // as a fresh career before its start
    auto& record = *g.career.record;
    record.coach = 5;
    record.fans = 6;
    record.nationalCoach = 7;
    record.press = 8;
    const quindaro::Career before = g.career;
    const auto* active = g.stage().activeForm();
    rig.platform.random.push({0, 0, 0, 0, 0, 0});
    quindaro::StartTraining(g.rules());
    EXPECT_EQ(rig.platform.random.remaining(), 0u);
    EXPECT_EQ(g.stage().activeForm(), active);
    EXPECT_FALSE(g.trainingScreen.object().isVisible());
    EXPECT_TRUE(rig.platform.sound.played.empty());
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(std::to_string(record.coach), "4");
    EXPECT_EQ(g.career.training->coachComment, "No puede ser. ¿De verdad quieres jugar en nuestro equipo?");
    quindaro::Career rest = g.career;
    *rest.training = *before.training;
    rest.player->skills = before.player->skills;
    rest.record->coach = before.record->coach;
    EXPECT_TRUE(rest == before);
    // Once a career: starting again, or showing the week, runs nothing.
    record.coach = 5;
    quindaro::StartTraining(g.rules());
    EXPECT_EQ(g.trainingScreen->Label4.caption(), "No puede ser. ¿De verdad quieres jugar en nuestro equipo?");
    EXPECT_EQ(std::to_string(record.coach), "5");
}

namespace {

// The column's totals are the rules' own: a skill and a trained value moved
// by a rule show in the totals the screen shows next.
TEST(TrainingScreen, TheTotalsAreTheSkillsSums)
{
    GameRig rig;
    rig.startTraining();
    auto& g = rig.g();
    constexpr std::array<int, 6> kSkills = {40, 50, 60, 30, 45, 55};
    for (int k = 0; k < 6; ++k) {
        testing_support::PlantSkill(g, k, kSkills[static_cast<std::size_t>(k)]);
        testing_support::PlantTrained(g, k, kSkills[static_cast<std::size_t>(k)]);
    }
    quindaro::AddToSkill(g.career, quindaro::Skill::Instinct, 2);
    quindaro::AddToTrained(g.career, quindaro::Skill::Speed, -3);
    quindaro::ShowTraining(g);
    EXPECT_EQ(g.trainingScreen->Label3[6].caption(), "282");
    EXPECT_EQ(g.trainingScreen->trainedLabels[6].caption(), "277");
}


// The new week's rule shows nothing: the press shows the fresh week after
// it, the points by fitness, no bonus, nothing allotted, the spin buttons
// open up to 5 again and the coach waiting.
TEST(TrainingScreen, TheFreshWeekShowsOnceTheRuleHasOpenedIt)
{
    struct Case {
        const char* fitness;
        const char* points;
    } cases[] = {{"8", "2"},  {"20", "2"}, {"20.9", "2"}, {"21", "3"}, {"30", "3"}, {"40", "4"}, {"41", "5"},
                 {"50", "5"}, {"51", "6"}, {"70", "6"},   {"71", "7"}, {"90", "7"}, {"91", "8"}, {"100", "8"}};
    for (const Case& c : cases) {
        week_testing::Career t(6, 2);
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

// A played week shows the week opened after the match's load: the points
// of the fitness the match left; an injured player's training button stays
// closed.
TEST(TrainingScreen, APlayedWeekShowsTheWeekOpenedAfterTheMatchLoad)
{
    struct Case {
        int out;
        bool trainingOpen;
    } cases[] = {{0, true}, {2, false}};
    for (const Case& c : cases) {
        week_testing::Career t(6, 2);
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
