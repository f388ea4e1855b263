// A goal of the player, booked by competition, and the skills that rise and
// fall with the chances.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>
#include <vector>

#include "chance/chance_screen.h"
#include "chance_fixture.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/skill.h"
#include "state/record.h"
#include "state/score.h"
#include "training/training.h"
#include "support/match_sheet.h"

using namespace chance_testing;
using Floor = quindaro::SkillFloor;

namespace {

struct Records {
    explicit Records(quindaro::Game& g)
    {
        auto& record = *g.career.record;
        for (int k = 0; k < 4; ++k) {
            record.goals[k] = static_cast<int>(10 + k);
            record.careerGoals[k] = static_cast<int>(20 + k);
            g.career.score->goals[static_cast<std::size_t>(k)] = 30 + k;
        }
        record.nationalCoach = 20;
    }
};

TEST(GoalBooking, AGoalCountsInTheRowOfItsCompetition)
{
    struct Case {
        int kind;
        int row;
        int points;
        double coachDraw;  // the national coach's draw, national team only
        const char* nabo;
    };
    const Case cases[] = {
        {0, 0, 1, -1, "20"},   {1, 1, 1, -1, "20"},   {2, 2, 3, -1, "20"},
        {3, 3, 5, 0.81, "21"},  // above 0.8 the national coach likes it, beyond 20
        {3, 3, 5, 0.8, "20"},   // 0.5 rounds to even: nothing
        {4, 2, 3, -1, "20"},    // the club cup counts with the international club matches
    };
    for (const auto& c : cases) {
        Chance t;
        Records records(t.g);
        t.g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        t.g.career.sheet->ownGoals = 2;
        t.g.showMatchSheet();
        t.g.career.week->playerGoals = 1;
        if (c.coachDraw >= 0) t.draws({c.coachDraw});
        quindaro::ChanceEngine(t.g.rules(), t.cs).BookPlayerGoal();

        auto& record = *t.g.career.record;
        for (int k = 0; k < 4; ++k) {
            const int add = k == c.row ? 1 : 0;
            EXPECT_EQ(std::to_string(record.goals[k]), std::to_string(10 + k + add)) << c.kind << " row " << k;
            EXPECT_EQ(std::to_string(record.careerGoals[k]), std::to_string(20 + k + add)) << c.kind << " row " << k;
            EXPECT_EQ(t.g.career.score->goals[static_cast<std::size_t>(k)], 30 + k + (k == c.row ? c.points : 0))
                << c.kind << " row " << k;
        }
        EXPECT_EQ(std::to_string(record.nationalCoach), c.nabo) << c.kind;
        EXPECT_EQ(t.g.career.week->playerGoals, 2) << c.kind;
        EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Tu segundo gol del partido!") << c.kind;
        EXPECT_EQ(t.m.ownScore.caption(), "3") << c.kind;
        EXPECT_FALSE(t.cs.Image13.visible()) << c.kind;
        EXPECT_TRUE(t.cs.Image2.visible()) << c.kind;
        EXPECT_EQ(t.sounds(), std::vector<std::string>{"9.wav"}) << c.kind;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.kind;
    }
}

TEST(GoalBooking, AKindWithoutACounterRowIsRefused)
{
    Chance t;
    Records records(t.g);
    t.g.career.week->kind = static_cast<quindaro::MatchKind>(5);
    EXPECT_THROW(quindaro::ChanceEngine(t.g.rules(), t.cs).BookPlayerGoal(), platform::GameError);
}

// Shot in a club-cup match: the screen's activation makes it kind 2, and the
// goal is counted there; with sounds off nothing is played.
TEST(GoalBooking, AClubCupGoalOnTheScreenCountsInRow2)
{
    Chance t;
    Records records(t.g);
    t.g.settings.soundsOff = true;
    t.g.career.week->kind = quindaro::MatchKind::ClubCup;
    t.open(7);
    EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::EuropeanCup);
    t.shoot(4, 0.25, {0.9, 0.1, 0.1});  // past the defence and the keeper
    EXPECT_EQ(std::to_string(t.g.career.record->goals[2]), "13");
    EXPECT_EQ(std::to_string(t.g.career.record->careerGoals[2]), "23");
    EXPECT_EQ(t.g.career.score->goals[2], 35);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Tu primer gol del partido!");
    EXPECT_EQ(t.m.ownScore.caption(), "1");
    EXPECT_TRUE(t.sounds().empty());
}

TEST(SkillChange, SkillsRiseBelowTheCeilingAndFallPastTheTest)
{
    struct Case {
        bool raise;
        int amount;
        int ceiling;  // raise only
        Floor test;   // lower only
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {true, 2, 90, Floor::Above10, "88", "90"},  {true, 2, 90, Floor::Above10, "89", "91"},
        {true, 2, 90, Floor::Above10, "90", "90"},  {true, 1, 80, Floor::Above10, "79", "80"},
        {true, 1, 80, Floor::Above10, "80", "80"},  {false, 1, 0, Floor::Above10, "11", "10"},
        {false, 1, 0, Floor::Above10, "10", "10"},  {false, 1, 0, Floor::AtLeast10, "10", "9"},
        {false, 1, 0, Floor::AtLeast10, "9", "9"},  {false, 2, 0, Floor::AtLeast15, "15", "13"},
        {false, 2, 0, Floor::AtLeast15, "14", "14"}, {false, 1, 0, Floor::Above5, "6", "5"},
        {false, 1, 0, Floor::Above5, "5", "5"},
    };
    for (const auto& c : cases) {
        for (int i : {0, 3, 5}) {
            Chance t;
            t.open(5);
            testing_support::PlantSkill(t.g, i, c.before);
            testing_support::PlantSkillTotal(t.g, 300, {i});
            t.cs.skillValues[i].setCaption("x");
            t.cs.skillValues[6].setCaption("y");
            if (c.raise) {
                quindaro::ChanceEngine(t.g.rules(), t.cs).RaiseSkill(static_cast<quindaro::Skill>(i), c.amount, c.ceiling);
            } else {
                quindaro::ChanceEngine(t.g.rules(), t.cs).LowerSkill(static_cast<quindaro::Skill>(i), c.test, c.amount);
            }
            const bool changed = std::string(c.before) != c.after;
            const int total = 300 + (changed ? (c.raise ? c.amount : -c.amount) : 0);
            EXPECT_EQ(testing_support::SkillText(t.g, i), c.after) << c.before << " skill " << i;
            EXPECT_EQ(testing_support::SkillText(t.g, 6), std::to_string(total)) << c.before << " skill " << i;
            EXPECT_EQ(t.cs.skillValues[i].caption(), changed ? c.after : "x") << c.before << " skill " << i;
            EXPECT_EQ(t.cs.skillValues[6].caption(), changed ? std::to_string(total) : "y") << c.before << " skill " << i;
        }
    }
}

}  // namespace
