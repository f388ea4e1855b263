// The match's aftermath: the national-team standing and its bands, the
// fitness load of the week and the match's rating.

#include <gtest/gtest.h>

#include "life/news.h"
#include "platform/text.h"

#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "training/training.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using week_testing::RuleCareer;

namespace {

// The standing equals the skill total when the rating and goals are zero; a rating of -3 takes 30
// off a total of 431. The age decides the lower bands: 374 is "Selección B" at 30 but not at 31,
// and 300 is the under-21 team at 21 but not at 22. From 400 up, each hundred is one band and one
// squad level, 1 to 4. Resignation gives 0 and no team.
TEST(MatchAftermath, NationalStandingAndItsBands)
{
    struct Case {
        const char* rating;
        const char* total;
        const char* goals[3];
        int resigned;
        int age;
        double standing;
        const char* team;
        // Expected squad level, which overwrites the preset 3 even when it is 0.
        int kader;
    } cases[] = {
        {"5", "300", {"3", "1", "0"}, 0, 25, 374, "Selección B", 0},
        {"5", "300", {"3", "1", "0"}, 0, 31, 374, "Fuera de la selección", 0},
        {"5", "300", {"3", "1", "0"}, 0, 30, 374, "Selección B", 0},
        {"0", "299", {"0", "0", "0"}, 0, 19, 299, "Sin selección", 0},
        {"0", "300", {"0", "0", "0"}, 0, 21, 300, "Selección sub-21", 0},
        {"0", "300", {"0", "0", "0"}, 0, 22, 300, "Fuera de la selección", 0},
        {"0", "400", {"0", "0", "0"}, 0, 25, 400, "Reserva de la selección", 1},
        {"0", "500", {"0", "0", "0"}, 0, 25, 500, "En la selección", 2},
        {"0", "600", {"0", "0", "0"}, 0, 25, 600, "Fijo en la selección", 3},
        {"0", "700", {"0", "0", "0"}, 0, 25, 700, "Estrella de la selección", 4},
        // a negative rating lowers the standing; the national goals of
        // Tor(3) never count
        {"-3", "431", {"0", "0", "0"}, 0, 25, 401, "Reserva de la selección", 1},
        {"20", "400", {"10", "10", "10"}, 1, 25, 0, "Sin selección", 0},
    };
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        auto& record = *rig.career.record;
        record.nationalCoach = static_cast<int>(platform::val(c.rating));
        testing_support::PlantSkillTotal(rig.rules(), static_cast<int>(platform::val(c.total)));
        for (int i = 0; i < 3; ++i) record.goals[i] = static_cast<int>(platform::val(c.goals[i]));
        // Goals in the fourth slot are set in every row, yet the standing never shows them.
        record.goals[3] = 9;
        rig.career.profile->age = c.age;
        t.rig.career.nationalTeam->resigned = static_cast<std::int16_t>(c.resigned);
        t.rig.career.nationalTeam->squadLevel = 3;
        quindaro::UpdateNationalStanding(rig.career);
        // An unset standing reads -1, which matches no expected value.
        EXPECT_DOUBLE_EQ(t.rig.career.cycle->nationalStanding.value_or(-1), c.standing) << c.rating << " " << c.total;
        EXPECT_EQ(rig.career.nationalTeam->standing.value_or(""), c.team) << c.total << " at " << c.age;
        EXPECT_EQ(t.rig.career.nationalTeam->squadLevel, c.kader) << c.total << " at " << c.age;
    }
}

// Calls the band step alone: 100000 is above every band, so the stored team name and level 3 stay
// as they were.
TEST(MatchAftermath, StandingBeyondEveryBandKeepsTheLevel)
{
    RuleCareer t(6, 2);
    auto& rig = t.rig;
    rig.career.nationalTeam->standing = "Fijo en la selección";
    t.rig.career.nationalTeam->squadLevel = 3;
    t.rig.career.cycle->nationalStanding = 100000.0;
    quindaro::NationalTeamLevel(rig.career);
    EXPECT_EQ(rig.career.nationalTeam->standing.value_or(""), "Fijo en la selección");
    EXPECT_EQ(t.rig.career.nationalTeam->squadLevel, 3);
}

// The total moves by the same amount as fitness in every row. A starter at 10 loses 2, but at 9
// keeps 9. Someone in the stands gains 1 up to 81, and 2 with a coach. A starter with a coach is
// pulled toward 81: 82 loses 1 and 85 loses 2. A fitness of 50.7 ends at 48.
TEST(MatchAftermath, FitnessLoadOfTheWeek)
{
    struct Case {
        const char* status;
        const char* fitness;
        int coach;
        const char* after;
        const char* total;  // from a total of 300
    } cases[] = {
        {"titular", "10", 0, "8", "298"},
        {"titular", "9", 0, "9", "300"},
        {"lesionado", "50", 0, "48", "298"},
        {"sancionado", "50", 0, "48", "298"},
        {"en el banquillo", "50", 0, "48", "298"},
        {"en la tribuna", "80", 0, "81", "301"},
        {"en la tribuna", "81", 0, "81", "300"},
        {"en la tribuna", "79", 1, "81", "302"},
        {"titular", "82", 1, "81", "299"},
        {"titular", "85", 1, "83", "298"},
        {"titular", "50.7", 0, "48", "298"},
    };
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        // A nonzero matchday, because matchday 0 leaves the news lines alone.
        t.rig.career.week->matchday = 3;
        testing_support::SetLineUp(rig.career, c.status);
        testing_support::PlantSkill(rig.rules(), 5, c.fitness);
        testing_support::PlantSkillTotal(rig.rules(), 300, {5});
        rig.career.life->coachHired = static_cast<std::int16_t>(c.coach);
        // Both news lines start as "old", so the test can show that applying the fatigue empties
        // them.
        quindaro::News(rig.career).lead = "old";
        quindaro::News(rig.career).lead2 = "old";
        quindaro::ApplyMatchFatigue(rig.career);
        EXPECT_EQ(testing_support::SkillText(rig.rules(), 5), c.after) << c.status << " " << c.fitness << " coach " << c.coach;
        EXPECT_EQ(testing_support::SkillText(rig.rules(), 6), c.total) << c.status << " " << c.fitness << " coach " << c.coach;
        EXPECT_EQ(rig.career.news->lead, "");
        EXPECT_EQ(rig.career.news->lead2, "");
    }
}

TEST(MatchAftermath, MatchdayZeroKeepsTheNewsLines)
{
    RuleCareer t(6, 2);
    t.rig.career.week->matchday = 0;
    quindaro::News(t.rig.career).lead = "old";
    quindaro::ApplyMatchFatigue(t.rig.career);
    EXPECT_EQ(t.rig.career.news->lead, "old");
}

// Scoring on at least half the chances raises the rating by 1. Fewer goals, or no goals from one
// chance, leave it alone, and no goals from two or more chances lowers it by 1. With kind 3, the
// national coach's rating moves by twice the step.
TEST(MatchAftermath, RatingByGoalsPerChance)
{
    struct Case {
        int chances;
        int goals;
        int kind;
        int step;       // fans, coach, press
        int nationalStep;
    } cases[] = {
        {1, 1, 0, 1, 1}, {2, 1, 0, 1, 1},  {5, 2, 0, 0, 0},  {3, 1, 0, 0, 0},
        {1, 0, 0, 0, 0}, {2, 0, 0, -1, -1}, {1, 1, 3, 1, 2}, {3, 0, 3, -1, -2},
    };
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        auto& record = *rig.career.record;
        // Every rating starts at 20, so each step shows as the difference from 20.
        for (int* r : {&record.coach, &record.fans, &record.nationalCoach, &record.press}) *r = 20;
        t.rig.career.match->chances = static_cast<std::int16_t>(c.chances);
        t.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        rig.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        quindaro::RateMatchPerformance(rig.career);
        const std::string expected = std::to_string(20 + c.step);
        EXPECT_EQ(std::to_string(record.fans), expected) << c.goals << "/" << c.chances;
        EXPECT_EQ(std::to_string(record.coach), expected) << c.goals << "/" << c.chances;
        EXPECT_EQ(std::to_string(record.press), expected) << c.goals << "/" << c.chances;
        EXPECT_EQ(std::to_string(record.nationalCoach), std::to_string(20 + c.nationalStep)) << c.goals << "/" << c.chances;
    }
}

}  // namespace
