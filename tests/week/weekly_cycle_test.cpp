// One press of the next-week button: the small phases of the press, the
// club cup's early exit, a week with a special match, and the week's end.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "match/match_view.h"
#include "support/match_parts.h"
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
#include "career/season_screen.h"
#include "game/stored_words.h"
#include "life/news_page_screen.h"
#include "match/between_periods_screen.h"
#include "season/inter_cup_screen.h"
#include "season/season_break_screen.h"
#include "training/training.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"

using quindaro::Health;

using week_testing::Career;

namespace {

TEST(WeeklyCycle, RatingsBackIntoRange)
{
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {{"21", "20"}, {"-21", "-20"}, {"20", "20"}, {"-20", "-20"}, {"7", "7"}, {"-35", "-20"}};
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& record = *t.g.career.record;
        for (int* r : {&record.coach, &record.fans, &record.nationalCoach, &record.press}) {
            *r = static_cast<int>(platform::val(c.before));
        }
        quindaro::ClampPopularity(t.g.career);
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
        Career t(6, 2);
        testing_support::SetVenue(t.g, c.venue);
        t.g.career.match->chances = 2;
        t.g.career.week->playerGoals = 2;
        t.g.career.sheet->extraTime = true;
        quindaro::ResetMatchCounters(t.g.career);
        EXPECT_EQ(std::string(quindaro::VenueWord(t.g.career.nextMatch->venue)), c.next) << c.venue;
        EXPECT_EQ(t.g.career.match->chances, 0);
        EXPECT_EQ(t.g.career.week->playerGoals, 0);
        EXPECT_FALSE(t.g.career.sheet->extraTime);
    }
}

// The week rates the player's match by his goals per chance once he has
// had a chance of his own; a week without one rates nothing, whatever he
// scored.
TEST(WeeklyCycle, TheWeekRatesAMatchOfOneChanceOrMore)
{
    const auto fansAfterTheWeek = [](int chances, int goals) {
        Career t(6, 2);
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        t.g.career.record->fans = 5;
        t.g.career.match->chances = static_cast<std::int16_t>(chances);
        t.g.career.week->playerGoals = static_cast<std::int16_t>(goals);
        t.finishWeek();
        return t.g.career.record->fans;
    };
    const int unrated = fansAfterTheWeek(0, 0);
    const struct {
        int chances, goals, step;
    } cases[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {2, 0, -1}, {2, 1, 1}, {3, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(fansAfterTheWeek(c.chances, c.goals) - unrated, c.step) << c.goals << " goals of " << c.chances << " chances";
    }
}

TEST(WeeklyCycle, ThePressStartsAFreshMatchAndWeek)
{
    Career t(6, 2);
    auto& g = t.g;
    auto m = t.match();
    t.playWeek();
    t.finishWeek();
    t.playWeek();
    EXPECT_TRUE(g.career.cycle->prepared);
    m.MoodImage(6).show();
    m.Image1.hide();
    g.career.match->kickoffDone = 1;
    g.career.match->minuteTwips = 11070;
    g.career.match->nextMinute = 90;
    m.chanceSide.setCaption("Club");
    m.chanceOutcome.setCaption("gol");
    g.career.match->yellowCards = 1;
    g.career.sheet->extraTime = true;
    g.showMatchSheet();
    g.career.sheet->breakPhase = quindaro::MatchSheetState::Break::ExtraTime;
    g.betweenPeriodsScreen->ShowPhase();
    g.career.week->wentToPenalties = true;
    g.career.life->health = Health::Suspended;
    t.finishWeek(2, 0);
    EXPECT_EQ(g.career.match->kickoffDone, 0);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(m.MoodImage(k).visible(), k == 1) << k;
    EXPECT_EQ(m.Image8.widthTwips(), 15);
    EXPECT_EQ(g.career.match->nextMinute, 0);
    EXPECT_EQ(m.chanceSide.caption(), "");
    EXPECT_EQ(m.chanceOutcome.caption(), "");
    EXPECT_EQ(g.career.match->yellowCards, 0);
    EXPECT_EQ(m.Label2[9].caption(), "45");
    EXPECT_EQ(m.Label2[11].caption(), "90");
    EXPECT_EQ(g.betweenPeriodsScreen->Label5.caption(), "Descanso");
    EXPECT_FALSE(g.career.week->wentToPenalties);
    EXPECT_FALSE(g.career.cycle->prepared);
    EXPECT_TRUE(quindaro::Training(g.career).open);
    EXPECT_EQ(g.career.life->health, Health::Fit);
    EXPECT_EQ(g.career.cycle->specialMatchThisWeek, 0);

    // A player still out keeps his status and the training stays shut.
    t.playWeek();
    g.career.cycle->weeksOut = 2;
    g.career.life->health = Health::Injured;
    testing_support::PlantTrainingOpen(g, false);
    t.finishWeek();
    EXPECT_EQ(g.career.life->health, Health::Injured);
    EXPECT_FALSE(quindaro::Training(g.career).open);
}

// Matchday 0 with a club-cup place: the press goes into the club cup and
// ends there; the season's first league week follows.
TEST(WeeklyCycle, ClubCupPlaceLeadsIntoTheCupThenTheSeason)
{
    Career t(1, 7);  // seventh in the last table, not in Europe
    auto& g = t.g;
    auto m = t.match();
    t.playWeek();
    ASSERT_EQ(m.Command1.caption(), quindaro::kStartInterCup);
    // The season page says which cup the club plays, not a place it lacks.
    g.seasonScreen->ShowRuns();
    EXPECT_EQ(g.seasonScreen->europeanRun.shownText(), "Copa Intertoto");
    t.g.career.cups->cupTiesWon = 2;
    t.g.career.cups->europeanTies = 1;
    g.career.record->coach = 25;
    const std::string headline = g.career.news->headline;
    testing_support::PlantTrainingOpen(g, false);
    t.rig.platform.random.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // the cup's draw
    m.Command1.click();
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_EQ(t.g.career.cups->cupTiesWon, 0);
    EXPECT_EQ(t.g.career.cups->europeanTies, 0);
    EXPECT_EQ(std::to_string(g.career.record->coach), "20");
    EXPECT_TRUE(quindaro::Training(g.career).open);
    EXPECT_FALSE(g.career.cycle->prepared);
    EXPECT_FALSE(g.newsPage.object().isVisible());
    EXPECT_EQ(g.career.news->headline, headline);
    auto& cup = *g.interCupScreen;
    EXPECT_EQ(g.stage().activeForm(), &cup);
    EXPECT_EQ(cup.tournamentName.caption(), "Copa Intertoto");
    EXPECT_EQ(cup.nextMatchNumber.caption(), "1");

    // Out of the cup: back to the match screen at matchday 0.
    testing_support::Kept(g.career, cup).over = true;
    cup.Command1.click();
    EXPECT_NE(m.Command1.caption(), quindaro::kStartInterCup);
    EXPECT_TRUE(m.isVisible());

    // The next press is the season's first week, and the button does not
    // lead into the cup again.
    t.finishWeek();
    EXPECT_EQ(t.g.career.week->matchday, 1);
    EXPECT_TRUE(g.newsPage.object().isVisible());
    EXPECT_NE(m.Command1.caption(), quindaro::kStartInterCup);
    t.playWeek();
    EXPECT_TRUE(m.start.visible());
    EXPECT_NE(m.Command1.caption(), quindaro::kStartInterCup);
}

// A cup, European or national-team match set for the week: no league match
// is scheduled and the season's breaks wait; the week after, the league
// matchday that was left out comes.
TEST(WeeklyCycle, SpecialMatchWeekKeepsTheLeagueMatchday)
{
    Career t(6, 2);
    auto& g = t.g;
    auto m = t.match();
    t.playWeek();
    t.finishWeek();
    for (int matchday = 1; matchday <= 5; ++matchday) {
        t.playWeek();
        t.finishWeek(1, 1);
    }
    ASSERT_EQ(t.g.career.week->matchday, 6);
    const std::string opponent = g.career.nextMatch->opponent;

    // After league matchday 6 a scheduling phase sets the week's cup match.
    t.playWeek();
    g.career.cycle->specialMatchThisWeek = 1;
    t.finishWeek(1, 1);
    EXPECT_EQ(t.g.career.week->matchday, 7);
    EXPECT_EQ(g.career.nextMatch->matchday, 6);
    EXPECT_EQ(g.career.nextMatch->opponent, opponent);
    EXPECT_EQ(g.career.cycle->specialMatchThisWeek, 0);

    // The cup match is played; the next press brings the next league
    // matchday, 7, which the cup week did not use.
    g.career.nextMatch->kind = quindaro::NextMatchKind::Cup;
    t.playWeek();
    t.g.career.week->kind = quindaro::MatchKind::Cup;
    testing_support::SetCompetition(t.g, "Partido de copa");
    t.finishWeek(2, 1);
    EXPECT_EQ(t.g.career.week->matchday, 7);
    EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::League);
    EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::League);
    EXPECT_EQ(g.career.nextMatch->matchday, 7);
    EXPECT_EQ(m.Label2[0].caption(), "Jornada 7");
    EXPECT_EQ(m.sheetRound(), "7");
    const auto& clubs = g.career.leagueTable->seasonOrder.names;
    EXPECT_NE(std::find(clubs.begin(), clubs.end(), g.career.nextMatch->opponent), clubs.end());
    EXPECT_NE(g.career.nextMatch->opponent, opponent);
}

TEST(WeeklyCycle, BreaksWaitForASpecialWeek)
{
    Career t(6, 2);
    auto& g = t.g;
    t.playWeek();
    t.finishWeek();
    while (t.g.career.week->matchday < 18) {
        t.playWeek();
        t.finishWeek();
    }
    t.playWeek();
    g.career.cycle->specialMatchThisWeek = 1;  // the counter reaches 19 in a cup week
    g.seasonBreakScreen->Command1.setCaption("sin receso");
    t.finishWeek();
    EXPECT_EQ(t.g.career.week->matchday, 19);
    EXPECT_EQ(g.seasonBreakScreen->Command1.caption(), "sin receso");
}

TEST(WeeklyCycle, WeeklyScoreLeavesOutTheTrophyPoints)
{
    Career t(6, 2);
    auto& g = t.g;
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
        Career t(6, 2);
        auto& score = *t.g.career.score;
        score.wife = 400;
        score.children = score.fortune = 0;
        score.goals.fill(0);
        score.trophyPoints.fill(0);
        score.enteredScore = c.last;
        score.bestOfOpen = false;
        t.pushQuietLifeDraws();
        quindaro::CloseWeek(t.g.rules());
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
        Career t(1, 4);  // 20 clubs: the matchday after the verdict's is a league matchday
        t.g.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        t.g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        t.g.career.week->matchday = static_cast<std::int16_t>(c.counter);
        testing_support::SetRound(t.g, c.header != 0 ? c.header : c.counter);
        t.finishWeek();
        ASSERT_EQ(t.rig.messages.size(), c.verdict ? 1u : 0u);
        if (c.verdict) {
            EXPECT_EQ(t.rig.messages[0].title, "Fase de clasificación");
        }
    }
}

TEST(WeeklyCycle, QualificationSeasons)
{
    Career t(6, 2);
    struct Case {
        const char* competition;
        bool qualification;
    } cases[] = {{"Clasificación para el Mundial", true},  {"Clasificación para la Eurocopa", true},
                 {"Clasificación para la Copa América", true},           {"Mundial", false},
                 {"Eurocopa", false},          {"Copa América", false}};
    for (const Case& c : cases) {
        t.g.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        EXPECT_EQ(quindaro::IsQualificationSeason(t.g.career), c.qualification) << c.competition;
    }
}

}  // namespace
