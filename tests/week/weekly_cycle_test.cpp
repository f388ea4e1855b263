// One press of the next-week button: the small phases of the press, the
// week's rating and verdict, and the week's end. (The press seen on the
// screens: week/season_cycle_test.cpp.)

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "support/national_words.h"
#include "career/season_calendar.h"
#include "game/stored_words.h"
#include "training/training.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using quindaro::Health;

using week_testing::RuleCareer;

namespace {

TEST(WeeklyCycle, RatingsBackIntoRange)
{
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {{"21", "20"}, {"-21", "-20"}, {"20", "20"}, {"-20", "-20"}, {"7", "7"}, {"-35", "-20"}};
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& record = *t.rig.career.record;
        for (int* r : {&record.coach, &record.fans, &record.nationalCoach, &record.press}) {
            *r = static_cast<int>(platform::val(c.before));
        }
        quindaro::ClampPopularity(t.rig.career);
        for (int* r : {&record.coach, &record.fans, &record.nationalCoach, &record.press}) {
            EXPECT_EQ(std::to_string(*r), c.after) << " from " << c.before;
        }
    }
}

TEST(WeeklyCycle, VenueAlternatesUntilTheNewsPageSetsIt)
{
    struct Case {
        const char* venue;
        const char* next;
    } cases[] = {{"Partido en casa", "Partido fuera de casa"},
                 {"Partido fuera de casa", "Partido en casa"},
                 {"Campo neutral", "Partido en casa"},
                 {"-", "Partido en casa"}};
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        testing_support::SetVenue(t.rig.career, c.venue);
        t.rig.career.match->chances = 2;
        t.rig.career.week->playerGoals = 2;
        t.rig.career.sheet->extraTime = true;
        quindaro::ResetMatchCounters(t.rig.career);
        EXPECT_EQ(std::string(quindaro::VenueWord(t.rig.career.nextMatch->venue)), c.next) << c.venue;
        EXPECT_EQ(t.rig.career.match->chances, 0);
        EXPECT_EQ(t.rig.career.week->playerGoals, 0);
        EXPECT_FALSE(t.rig.career.sheet->extraTime);
    }
}

// The week rates the player's match by his goals per chance once he has
// had a chance of his own; a week without one rates nothing, whatever he
// scored.
TEST(WeeklyCycle, TheWeekRatesAMatchOfOneChanceOrMore)
{
    const auto fansAfterTheWeek = [](int chances, int goals) {
        RuleCareer t(6, 2);
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        t.rig.career.record->fans = 5;
        t.rig.career.match->chances = static_cast<std::int16_t>(chances);
        t.rig.career.week->playerGoals = static_cast<std::int16_t>(goals);
        t.finishWeek();
        return t.rig.career.record->fans;
    };
    const int unrated = fansAfterTheWeek(0, 0);
    const struct {
        int chances, goals, step;
    } cases[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {2, 0, -1}, {2, 1, 1}, {3, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(fansAfterTheWeek(c.chances, c.goals) - unrated, c.step) << c.goals << " goals of " << c.chances << " chances";
    }
}

TEST(WeeklyCycle, WeeklyScoreLeavesOutTheTrophyPoints)
{
    RuleCareer t(6, 2);
    auto& g = t.rig;
    auto& score = *g.career.score;
    using quindaro::Trophy;
    score.wife = 10;
    score.children = 4;
    score.fortune = 2.5;  // rounds half to even: 2
    score.goals.fill(1);
    for (Trophy t : {Trophy::WorldCup, Trophy::ContinentalCup, Trophy::ChampionsLeague, Trophy::UefaCup, Trophy::League,
                     Trophy::Cup}) {
        score.trophyPoints[static_cast<std::size_t>(t)] = 5;
    }
    score.trophyPoints[static_cast<std::size_t>(Trophy::TopScorer)] = 100;
    score.trophyPoints[static_cast<std::size_t>(Trophy::PlayerOfTheYear)] = 100;
    t.pushQuietLifeDraws();
    quindaro::CloseWeek(g.rules());
    EXPECT_DOUBLE_EQ(score.weekScore, 10 + 2 + 4 + 4 + 30);
}

// The entry into the best-of list opens when the week's score is at least
// 50 above the score it was last compared with.
TEST(WeeklyCycle, BestOfEntryOpensFiftyAboveTheLastScore)
{
    struct Case {
        double last;
        bool opens;
    } cases[] = {{349, true}, {350, true}, {351, false}};
    for (const Case& c : cases) {
        RuleCareer t(6, 2);
        auto& score = *t.rig.career.score;
        score.wife = 400;
        score.children = score.fortune = 0;
        score.goals.fill(0);
        score.trophyPoints.fill(0);
        score.enteredScore = c.last;
        score.bestOfOpen = false;
        t.pushQuietLifeDraws();
        quindaro::CloseWeek(t.rig.rules());
        EXPECT_EQ(score.bestOfOpen, c.opens) << "last score " << c.last;
    }
}

// The qualification is judged in the press after the league match of the
// calendar's matchday: not after the national match of the week before,
// which the counter already shows, nor a matchday earlier or later, nor
// outside a qualification season.
TEST(WeeklyCycle, TheVerdictFollowsTheLeagueMatchOfItsMatchday)
{
    constexpr int kVerdict = quindaro::calendar::kQualificationVerdictMatchday;
    struct Case {
        const char* name;
        int kind;  // of the match just played
        int counter;
        int header;  // its number in the match header; 0: the counter's
        const char* competition;
        bool verdict;
    } cases[] = {
        {"league match", 0, kVerdict, 0, quindaro::words::kCopaAmericaQualifying, true},
        {"national match", 3, kVerdict, 3, quindaro::words::kCopaAmericaQualifying, false},
        {"a matchday earlier", 0, kVerdict - 1, 0, quindaro::words::kCopaAmericaQualifying, false},
        {"a matchday later", 0, kVerdict + 1, 0, quindaro::words::kCopaAmericaQualifying, false},
        {"no qualification", 0, kVerdict, 0, quindaro::words::kWorldCup, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(1, 4);  // 20 clubs: the matchday after the verdict's is a league matchday
        t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        t.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.counter);
        testing_support::SetRound(t.rig.career, c.header != 0 ? c.header : c.counter);
        t.finishWeek();
        EXPECT_TRUE(t.rig.port.asked.empty());
        ASSERT_EQ(t.rig.port.told.size(), c.verdict ? 1u : 0u);
        if (c.verdict) {
            EXPECT_EQ(t.rig.port.told[0].title, "Fase de clasificación");
        }
    }
}

TEST(WeeklyCycle, QualificationSeasons)
{
    RuleCareer t(6, 2);
    struct Case {
        const char* competition;
        bool qualification;
    } cases[] = {{"Clasificación para el Mundial", true},  {"Clasificación para la Eurocopa", true},
                 {"Clasificación para la Copa América", true},           {"Mundial", false},
                 {"Eurocopa", false},          {"Copa América", false}};
    for (const Case& c : cases) {
        t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        EXPECT_EQ(quindaro::IsQualificationSeason(t.rig.career), c.qualification) << c.competition;
    }
}

}  // namespace
