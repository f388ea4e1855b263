// A goal of the player, booked by competition, and the skills that rise and
// fall with the chances.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <cstdint>
#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "platform/error.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/skill.h"
#include "state/record.h"
#include "state/score.h"
#include "training/training.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"

using testing_support::ChanceRig;
using quindaro::ChancePicture;
using Floor = quindaro::SkillFloor;

namespace {

// Seeds every counter with a distinct value per row, so a test can tell which row a goal moved:
// row k starts with 10+k goals, 20+k career goals and 30+k score goals, so row 2 reads 12, 22 and
// 32, and the national coach starts at 20.
struct Records {
    explicit Records(quindaro::Career& career)
    {
        auto& record = *career.record;
        for (int k = 0; k < 4; ++k) {
            record.goals[k] = static_cast<int>(10 + k);
            record.careerGoals[k] = static_cast<int>(20 + k);
            career.score->goals[static_cast<std::size_t>(k)] = 30 + k;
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
        // A negative draw means nothing is pushed; the final remaining-draws check then shows that
        // kinds other than 3 take no draw at all.
        double coachDraw;  // the national coach's draw, national team only
        const char* nabo;
    };
    const Case cases[] = {
        {0, 0, 1, -1, "20"},   {1, 1, 1, -1, "20"},   {2, 2, 3, -1, "20"},
        {3, 3, 5, 0.81, "21"},  // above 0.8 the national coach likes it, beyond 20
        {3, 3, 5, 0.8, "20"},   // 0.5 rounds to even: nothing
        {4, 2, 3, -1, "20"},    // the club cup counts with the international club matches
    };
    // Each case books one goal for a player who already has one in this match, with 2 goals on the
    // team sheet; so afterwards the week shows 2, the sheet 3 and the line speaks of the second
    // goal.
    for (const auto& c : cases) {
        ChanceRig t;
        Records records(t.career);
        t.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        t.career.sheet->ownGoals = 2;
        t.career.week->playerGoals = 1;
        if (c.coachDraw >= 0) t.draws({c.coachDraw});
        t.engine().BookPlayerGoal();

        auto& record = *t.career.record;
        for (int k = 0; k < 4; ++k) {
            // Only the competition's own row gains one goal; the other three must keep their
            // seeded values.
            const int add = k == c.row ? 1 : 0;
            EXPECT_EQ(std::to_string(record.goals[k]), std::to_string(10 + k + add)) << c.kind << " row " << k;
            EXPECT_EQ(std::to_string(record.careerGoals[k]), std::to_string(20 + k + add)) << c.kind << " row " << k;
            // The score row gains the case's points rather than one goal: for kind 3, row 3 goes
            // from 33 to 38.
            EXPECT_EQ(t.career.score->goals[static_cast<std::size_t>(k)], 30 + k + (k == c.row ? c.points : 0))
                << c.kind << " row " << k;
        }
        EXPECT_EQ(std::to_string(record.nationalCoach), c.nabo) << c.kind;
        EXPECT_EQ(t.career.week->playerGoals, 2) << c.kind;
        // The match is told its new line and score.
        EXPECT_EQ(t.career.match->chanceOutcome, "¡Tu segundo gol del partido!") << c.kind;
        EXPECT_EQ(t.view.outcomes, std::vector<std::string>{"¡Tu segundo gol del partido!"}) << c.kind;
        EXPECT_EQ(t.career.sheet->ownGoals, 3) << c.kind;
        // The goal picture takes the place of the keeper at rest.
        EXPECT_FALSE(t.picture(ChancePicture::KeeperAtRest)) << c.kind;
        EXPECT_TRUE(t.picture(ChancePicture::Goal)) << c.kind;
        EXPECT_EQ(t.sounds(), std::vector<std::string>{"9.wav"}) << c.kind;
        EXPECT_EQ(t.rig.random.remaining(), 0u) << c.kind;
    }
}

// The match's goals of the player told in words up to the tenth, then in
// figures.
TEST(GoalBooking, TheGoalsOfAMatchAreCountedInWordsUpToTheTenth)
{
    // The boundary cases are 9 goals before, which still gives the tenth goal in words, and 10
    // before, which switches to figures as "n.º 11".
    const struct {
        int before;  // the player's goals in the match so far
        const char* told;
    } cases[] = {
        {0, "¡Tu primer gol del partido!"},   {2, "¡Tu tercer gol del partido!"},
        {8, "¡Tu noveno gol del partido!"},   {9, "¡Tu décimo gol del partido!"},
        {10, "¡Tu gol n.º 11 del partido!"}, {24, "¡Tu gol n.º 25 del partido!"},
    };
    for (const auto& c : cases) {
        ChanceRig t;
        t.career.week->kind = quindaro::MatchKind::League;
        t.career.week->playerGoals = static_cast<std::int16_t>(c.before);
        t.engine().BookPlayerGoal();
        EXPECT_EQ(t.career.match->chanceOutcome, c.told) << c.before;
        EXPECT_EQ(t.view.outcomes, std::vector<std::string>{c.told}) << c.before;
    }
}

// Kind 5 has no counter row, so booking a goal in it must throw a game error rather than write
// into any row.
TEST(GoalBooking, AKindWithoutACounterRowIsRefused)
{
    ChanceRig t;
    Records records(t.career);
    t.career.week->kind = static_cast<quindaro::MatchKind>(5);
    EXPECT_THROW(t.engine().BookPlayerGoal(), platform::GameError);
}

// Shot in a club-cup match: the chance's opening makes it kind 2, and the
// goal is counted there; with sounds off nothing is played.
TEST(GoalBooking, AClubCupGoalOnTheScreenCountsInRow2)
{
    ChanceRig t;
    Records records(t.career);
    t.rig.settings.soundsOff = true;
    t.career.week->kind = quindaro::MatchKind::ClubCup;
    // Opening the chance turns the club cup into the European cup kind before anything is booked.
    t.open(7);
    EXPECT_EQ(t.career.week->kind, quindaro::MatchKind::EuropeanCup);
    t.shoot(4, 0.25, {0.9, 0.1, 0.1});  // past the defence and the keeper
    // Row 2 counts this goal: goals go from 12 to 13, career goals from 22 to 23, and the score
    // from 32 to 35, since that row is worth 3 points.
    EXPECT_EQ(std::to_string(t.career.record->goals[2]), "13");
    EXPECT_EQ(std::to_string(t.career.record->careerGoals[2]), "23");
    EXPECT_EQ(t.career.score->goals[2], 35);
    EXPECT_EQ(t.career.match->chanceOutcome, "¡Tu primer gol del partido!");
    EXPECT_EQ(t.view.outcomes.back(), "¡Tu primer gol del partido!");
    EXPECT_EQ(t.career.sheet->ownGoals, 1);
    EXPECT_TRUE(t.sounds().empty());
}

// A raise is refused only once the skill is at or above the ceiling, so 89 plus 2 overshoots to 91
// while 90 stays put. A lower is refused when the result would break the floor: with AtLeast15, 15
// minus 2 gives 13, but 14 stays.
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
        // Three different skill rows are checked, so the rules cannot depend on a single row.
        for (int i : {0, 3, 5}) {
            ChanceRig t;
            t.open(5);
            testing_support::PlantSkill(t.rules(), i, c.before);
            // The total is planted at 300, so row 6 should move by exactly the change in skill i.
            // For example, raising 88 by 2 makes the total 302.
            testing_support::PlantSkillTotal(t.rules(), 300, {i});
            // Clears what the view has recorded as shown, so that skillShown below reflects only
            // this one raise or lower.
            t.view.forgetChance();
            const auto skill = static_cast<quindaro::Skill>(i);
            if (c.raise) {
                t.engine().RaiseSkill(skill, c.amount, c.ceiling);
            } else {
                t.engine().LowerSkill(skill, c.test, c.amount);
            }
            // A case counts as changed when its before and after texts differ; only then should
            // the total move and the column be redrawn.
            const bool changed = std::string(c.before) != c.after;
            const int total = 300 + (changed ? (c.raise ? c.amount : -c.amount) : 0);
            EXPECT_EQ(testing_support::SkillText(t.rules(), i), c.after) << c.before << " skill " << i;
            EXPECT_EQ(testing_support::SkillText(t.rules(), 6), std::to_string(total)) << c.before << " skill " << i;
            // The column shows the skill and the total afresh only when they change.
            EXPECT_EQ(t.view.skillShown(skill), changed) << c.before << " skill " << i;
            EXPECT_EQ(t.view.skillShown(quindaro::Skill::Total), changed) << c.before << " skill " << i;
        }
    }
}

}  // namespace
