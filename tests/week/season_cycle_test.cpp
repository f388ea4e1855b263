// Whole seasons in the three league sizes: the matchday, opponent and venue
// of every week, and the winter break and the season end at their
// matchdays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "career/season_words.h"
#include "frame/navigation.h"
#include "support/match_parts.h"
#include "platform/text.h"

#include <iterator>
#include <string>
#include <vector>

#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "support/national_words.h"
#include "career/fixture_list_screen.h"
#include "career/season_calendar.h"
#include "career/season_screen.h"
#include "game/stored_words.h"
#include "life/news_page_screen.h"
#include "platform/names.h"
#include "season/season_break_screen.h"
#include "season/season_rig.h"
#include "season/title_screen.h"
#include "training/career_score_screen.h"
#include "support/league_balance.h"
#include "support/match_sheet.h"
#include "support/source_paths.h"
#include "week/league_pairs.h"
#include "week/weekly_cycle.h"
#include "match/match_view.h"
#include "match/between_periods_screen.h"
#include "season/inter_cup_screen.h"
#include "support/tournament_kept.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "training/training.h"
#include "week_rig.h"

using week_testing::Career;
namespace calendar = quindaro::calendar;

namespace {

struct SeasonCase {
    const char* name;
    int country;        // league flag
    int club;           // place in the club choice
    int lastTeamIndex;
    int winterBreak;    // the counter of the press that starts the break
    int seasonEnd;      // the counter of the press that ends the season
};
void PrintTo(const SeasonCase& c, std::ostream* out) { *out << c.name; }

const SeasonCase kSeasons[] = {
    {"Austria10FirstClub", 6, 0, 9, 19, 37},
    {"Austria10MiddleClub", 6, 6, 9, 19, 37},  // season-order row 3
    {"Austria10LastClub", 6, 9, 9, 19, 37},    // season-order row 0
    {"Alemania18", 0, 12, 17, 18, 35},         // season-order row 5
    {"Inglaterra20", 1, 4, 19, 20, 39},
};

class Season : public ::testing::TestWithParam<SeasonCase> {};

// The venue of league matchday m by the fixture list.
std::string ExpectedVenue(int last, int m)
{
    const bool away = last <= 9 && m > 18 ? m % 2 == 0 : m % 2 == 1;
    return away ? "Partido fuera de casa" : "Partido en casa";
}

TEST_P(Season, EveryWeekMeetsTheNextClubUntilTheSeasonEnds)
{
    const SeasonCase& c = GetParam();
    Career t(c.country, c.club);
    auto& g = t.g;
    auto m = t.match();
    ASSERT_EQ(t.last(), c.lastTeamIndex);
    const int n = t.last();
    const int ownRow = t.ownRow();
    std::vector<std::string> others;
    for (int k = 0; k <= n; ++k) {
        if (k != ownRow) others.push_back(g.career.leagueTable->seasonOrder.names.at(k));
    }
    ASSERT_EQ(static_cast<int>(others.size()), n);

    // Matchday 0: no match, the next-week button.
    t.playWeek();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.Command1.visible());
    EXPECT_FALSE(m.start.visible());
    t.finishWeek();
    EXPECT_TRUE(g.newsPage.object().isVisible());

    const std::string winterCaption = "Empezar la segunda vuelta";
    for (int matchday = 1; matchday < c.seasonEnd; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        EXPECT_EQ(t.g.career.week->matchday, matchday);
        t.playWeek();
        EXPECT_EQ(m.Label2[0].caption(), "Jornada " + std::to_string(matchday));
        EXPECT_EQ(m.sheetRound(), std::to_string(matchday));
        EXPECT_EQ(m.Label2[2].caption(), g.career.profile->club);
        EXPECT_EQ(m.Label2[3].caption(), others[static_cast<std::size_t>((matchday - 1) % n)]);
        EXPECT_EQ(m.Label2[4].caption(), ExpectedVenue(n, matchday));
        EXPECT_TRUE(m.start.visible());
        EXPECT_FALSE(m.Command1.visible());
        const auto& order = g.career.leagueTable->seasonOrder;
        const auto row = static_cast<std::size_t>(std::find(order.names.begin(), order.names.end(), m.Label2[3].caption()) -
                                                  order.names.begin());
        ASSERT_LT(row, order.names.size());
        EXPECT_EQ(m.Label2[6].caption(), "Fuerza: " + platform::numText(order.strengths.at(row)));
        t.finishWeek(1, 0);
        EXPECT_EQ(t.g.career.week->matchday, matchday + 1);
        // The winter break opens over the news page in the week it is due;
        // its button leads back into the season.
        if (t.g.career.week->matchday == c.winterBreak) {
            auto& breakScreen = g.seasonBreakScreen.object();
            ASSERT_TRUE(breakScreen.isVisible());
            EXPECT_EQ(g.stage().zOrder().back(), &breakScreen);
            EXPECT_EQ(breakScreen.Label2[4].caption(), "Parón de invierno");
            EXPECT_EQ(breakScreen.coachOffer[0].caption(),
                      "¿Quieres aprovechar el parón para trabajar con un entrenador personal?");
            EXPECT_EQ(breakScreen.breakSalaryHeading.caption(), "Sueldo durante el parón");
            EXPECT_EQ(breakScreen.Command1.caption(), winterCaption);
            EXPECT_EQ(breakScreen.headline.caption(), "El campeón de invierno es " + platform::clubNamed(g.career.profile->club));
            breakScreen.Command1.click();
        }
        if (t.g.career.week->matchday == c.seasonEnd) break;
        EXPECT_FALSE(g.seasonBreakScreen.object().isVisible());
    }

    // The last league matchday's press ends the season: the break screen
    // opens over the news page with the final table.
    EXPECT_EQ(t.g.career.week->matchday, c.seasonEnd);
    EXPECT_EQ(m.Label2[3].caption(), others.back());
    EXPECT_EQ(g.career.nextMatch->opponent, "");
    auto& breakScreen = g.seasonBreakScreen.object();
    ASSERT_TRUE(breakScreen.isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &breakScreen);
    EXPECT_EQ(breakScreen.Command1.caption(), "Continuar");
    EXPECT_EQ(breakScreen.Label2[4].caption(), "Fin de la temporada");
    // The summer is no «parón»: the players go on holiday.
    EXPECT_EQ(breakScreen.coachOffer[0].caption(), "¿Quieres aprovechar las vacaciones para trabajar con un entrenador personal?");
    EXPECT_EQ(breakScreen.breakSalaryHeading.caption(), "Sueldo durante las vacaciones");
    EXPECT_EQ(breakScreen.headline.caption(), "El campeón es " + platform::clubNamed(g.career.profile->club));
    EXPECT_EQ(breakScreen.finalTableClubs.listCount(), n + 1);
    // Every match won: the own club leads with three points a matchday.
    EXPECT_EQ(breakScreen.finalTableClubs.list(0), g.career.profile->club);
    EXPECT_EQ(breakScreen.finalTablePoints.list(0), std::to_string(3 * (c.seasonEnd - 1)));

    // Its button closes the season; the title screen's button starts the
    // next one, and the news page leads into its first week.
    season_testing::PushSeasonEndDraws(t.rig);
    breakScreen.Command1.click();
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_EQ(g.career.nextMatch->opponent, "-");
    EXPECT_TRUE(g.newsPage.object().isVisible());
    g.titleScreen->Command1.click();
    testing_support::NavIcon(*g.careerScoreScreen, 4).click();
    t.playWeek();
    EXPECT_TRUE(m.Command1.visible());
    t.finishWeek();
    EXPECT_EQ(t.g.career.week->matchday, 1);
    t.playWeek();
    // the first club of the new season order (promotion and relegation
    // have changed the league)
    const int newOwnRow = t.ownRow();
    EXPECT_EQ(m.Label2[3].caption(), g.career.leagueTable->seasonOrder.names.at(newOwnRow == 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Leagues, Season, ::testing::ValuesIn(kSeasons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A season of a ten-club league with the national cup and the UEFA cup,
// every match won 1 : 0 and the player never called up: six cup weeks and
// seven European weeks fit between the league matchdays at the calendar's
// matchdays, the qualification is judged after the calendar's matchday,
// the winter break and the season end come at their counters, and the next
// season begins.
TEST(Season, CupAndEuropeanWeeksFitIntoTheLeagueSeason)
{
    Career t(6, 2);
    auto& g = t.g;
    auto m = t.match();
    t.g.career.cups->inCup = 1;
    t.g.career.cups->inEurope = 1;
    g.career.runs->european = quindaro::EuropeanRun::UefaCup;
    g.career.nationalTeam->competition = testing_support::CompetitionNamed("Clasificación para la Eurocopa");

    // Cup draws by round: entries 10, 12, 6, 0, 3 and 5, never the own club.
    const double cupDraws[] = {0.0, 0.0, 0.0, 0.0, 0.2, 0.5};
    static_assert(std::size(cupDraws) == calendar::kCupDrawMatchdays.size());
    std::vector<int> cupWeekCounters;
    std::vector<int> europeanWeekCounters;
    std::vector<int> verdictCounters;

    t.playWeek();
    t.finishWeek();
    int cupWeeks = 0;
    int europeanWeeks = 0;
    int leagueWeeks = 0;
    bool winterBreak = false;
    for (int week = 0; week < 60 && !g.seasonBreakScreen.object().isVisible(); ++week) {
        const int c = t.g.career.week->matchday;
        SCOPED_TRACE("press at counter " + std::to_string(c));
        t.playWeek();
        const bool leagueMatch = t.g.career.week->kind == quindaro::MatchKind::League;
        if (leagueMatch) {
            EXPECT_EQ(m.sheetRound(), std::to_string(c));
        }
        // The scheduling draws of this press, in phase order.
        std::vector<double> draws;
        for (std::size_t r = 0; r < calendar::kCupDrawMatchdays.size(); ++r) {
            if (calendar::kCupDrawMatchdays[r] == c) draws.push_back(cupDraws[r]);
        }
        const bool qualifierDay = t.IsQualifierDay(c);
        if (qualifierDay || calendar::IsOneOf(calendar::kFriendlyMatchdays, c)) {
            draws.push_back(week_testing::kNotCalledUp);
        }
        if (qualifierDay) draws.push_back(0.0);
        for (std::size_t k = 0; k < calendar::kEuropeanMatchdays.size(); ++k) {
            if (calendar::kEuropeanMatchdays[k] == c && t.g.career.cups->nextEuropeanMatchday == static_cast<int>(k)) {
                draws.push_back(3.0 * static_cast<double>(k + 1) / 24);
            }
        }
        t.schedulingDraws = draws;
        const std::size_t messages = t.rig.messages.size();
        t.finishWeek(1, 0);
        if (t.rig.messages.size() > messages) {
            EXPECT_TRUE(leagueMatch);
            verdictCounters.push_back(c);
        }
        if (t.g.career.week->kind == quindaro::MatchKind::Cup) {
            cupWeekCounters.push_back(c);
            ++cupWeeks;
            EXPECT_EQ(m.sheetCompetition(), "Partido de copa");
            EXPECT_EQ(t.g.career.week->matchday, c + 1);
            EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::Cup);
        } else if (t.g.career.week->kind == quindaro::MatchKind::EuropeanCup) {
            europeanWeekCounters.push_back(c);
            ++europeanWeeks;
            EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::UefaCup);
        } else {
            ++leagueWeeks;
            EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::League);
        }
        if (g.seasonBreakScreen.object().isVisible() && g.seasonBreakScreen->Label2[4].caption() == "Parón de invierno") {
            EXPECT_EQ(t.g.career.week->matchday, 19);
            winterBreak = true;
            g.seasonBreakScreen->Command1.click();
        }
    }
    EXPECT_TRUE(winterBreak);
    EXPECT_EQ(cupWeeks, 6);
    EXPECT_EQ(europeanWeeks, 7);
    // Each tie is set by the press of its matchday in the calendar.
    EXPECT_EQ(cupWeekCounters, std::vector<int>(calendar::kCupDrawMatchdays.begin(), calendar::kCupDrawMatchdays.end()));
    EXPECT_EQ(europeanWeekCounters,
              std::vector<int>(calendar::kEuropeanMatchdays.begin(), calendar::kEuropeanMatchdays.end()));
    EXPECT_EQ(verdictCounters, std::vector<int>{calendar::kQualificationVerdictMatchday});
    ASSERT_TRUE(g.seasonBreakScreen.object().isVisible());
    EXPECT_EQ(g.seasonBreakScreen->Label2[4].caption(), "Fin de la temporada");
    EXPECT_EQ(t.g.career.week->matchday, 37);
    EXPECT_EQ(t.g.career.cups->cupRound, 6);
    EXPECT_EQ(t.g.career.cups->cupTiesWon, 6);
    g.seasonScreen->ShowRuns();
    EXPECT_EQ(g.seasonScreen->cupRun.shownText(), "Campeón");
    EXPECT_EQ(t.g.career.cups->europeanRound, 7);
    EXPECT_EQ(t.g.career.cups->europeanTies, 7);
    EXPECT_EQ(t.g.career.cups->nextEuropeanMatchday, 7);
    EXPECT_EQ(g.career.runs->cupRivals[static_cast<std::size_t>(5)], g.career.league->cupClubs.at(5));
    EXPECT_EQ(g.career.runs->europeanRivals[static_cast<std::size_t>(6)], g.career.pools->europeanClubs.names.at(21));
    // Two points from the qualifiers without the player: not qualified.
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_EQ(t.rig.messages[0].title, "Fase de clasificación");
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), "no conseguida");
    EXPECT_EQ(std::to_string(g.career.nationalTeam->qualifierPoints), "2");

    // The next season's first week.
    season_testing::PushSeasonEndDraws(t.rig);
    g.seasonBreakScreen->Command1.click();
    EXPECT_EQ(t.g.career.week->matchday, 0);
    // Last season's cup is won; this season's has not started.
    g.seasonScreen->ShowRuns();
    EXPECT_EQ(g.seasonScreen->cupRun.shownText(), "Sigue en competición");
    g.titleScreen->Command1.click();
    testing_support::NavIcon(*g.careerScoreScreen, 4).click();
    t.playWeek();
    t.finishWeek();
    EXPECT_EQ(t.g.career.week->matchday, 1);
    t.playWeek();
    EXPECT_EQ(m.Label2[0].caption(), "Jornada 1");
    EXPECT_TRUE(m.start.visible());
}

}  // namespace

namespace {

// The last weeks of a qualification season in each league size, the player
// never called up: the verdict comes once, in the press after the league
// match of the calendar's matchday (in the league of 18 clubs the season's
// last, so it comes in the press that ends the season), and the season end
// draws the transfer offer on the league's own scale.
TEST(Season, TheLastWeeksOfEachLeagueSize)
{
    struct Case {
        const char* name;
        int country;
        int club;
        int offeredRow;  // drawn for a rating of 20 by a draw of 0.9999
    } cases[] = {
        {"10 clubs", 6, 2, 8 + 5},  // the small league's scale
        {"18 clubs", 0, 12, 6 + 5},
        {"20 clubs", 1, 4, 6 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Career t(c.country, c.club);
        auto& g = t.g;
        g.career.nationalTeam->competition = testing_support::CompetitionNamed(quindaro::words::kWorldCupQualifying);
        const int end = calendar::LastMatchday(t.last());
        t.playWeek();
        t.finishWeek();
        std::vector<int> verdictCounters;
        int endCounter = -1;
        for (int week = 0; week < 60 && endCounter < 0; ++week) {
            const int counter = t.g.career.week->matchday;
            SCOPED_TRACE("press at counter " + std::to_string(counter));
            t.playWeek();
            if (counter == end - 1) {
                // A good season at a level that draws offers.
                g.career.cycle->salaryLevel = 5;
                g.career.record->goals[0] = 20;
                g.career.record->goals[1] = 0;
                g.career.record->goals[2] = 0;
                t.schedulingDraws = {0.9999};
            }
            const std::size_t messages = t.rig.messages.size();
            t.finishWeek(1, 0);
            if (t.rig.messages.size() > messages) verdictCounters.push_back(counter);
            if (!g.seasonBreakScreen.object().isVisible()) continue;
            if (g.seasonBreakScreen->Label2[4].caption() == "Fin de la temporada") {
                endCounter = counter;
            } else {
                g.seasonBreakScreen->Command1.click();
            }
        }
        EXPECT_EQ(endCounter, end - 1);
        EXPECT_EQ(verdictCounters, std::vector<int>{calendar::kQualificationVerdictMatchday});
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), "no conseguida");
        EXPECT_EQ(g.career.cycle->offerRow, c.offeredRow);
        EXPECT_TRUE(g.seasonBreakScreen->acceptOfferButton.visible());
    }
}

}  // namespace

// One press of the next-week button as the screens show it: a fresh match
// and week, the club cup's early exit, a week with a special match, and the
// breaks waiting for it.
namespace {

using quindaro::Health;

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
    // The season page names the cup from the week's start, before its press.
    g.stage().dispatch([&] { quindaro::Navigate(g, 9); });
    ASSERT_EQ(g.stage().activeForm(), &g.seasonScreen.object());
    EXPECT_EQ(g.seasonScreen->europeanRun.shownText(), "Copa Intertoto");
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

}  // namespace

// The league's rounds over whole seasons, and a game saved before the
// clubs met in pairs.
namespace {

using testing_support::ClubPoints;
using testing_support::Gains;

// A whole season of the league's rounds, the own matches as the fixture
// list names them.
struct RoundsCase {
    const char* name;
    int country;  // league flag
    int club;     // place in the club choice
    int clubs;
    int turns;    // how often each pair meets
};
void PrintTo(const RoundsCase& c, std::ostream* out) { *out << c.name; }

const RoundsCase kRoundSeasons[] = {
    {"Austria10FirstClub", 6, 0, 10, 4},
    {"Austria10MiddleClub", 6, 6, 10, 4},  // season-order row 3
    {"Austria10LastClub", 6, 9, 10, 4},    // season-order row 0
    {"Alemania18", 0, 12, 18, 2},
    {"Inglaterra20", 1, 4, 20, 2},
    {"Inglaterra20LastClub", 1, 19, 20, 2},
};

class LeagueSeason : public testing::TestWithParam<RoundsCase> {};

TEST_P(LeagueSeason, EveryRoundPairsAllClubs)
{
    const RoundsCase& c = GetParam();
    Career t(c.country, c.club);
    auto& g = t.g;
    ASSERT_EQ(t.last() + 1, c.clubs);
    const int own = t.ownRow();
    ASSERT_EQ(g.career.leagueTable->seasonOrder.names.at(own), g.career.profile->club);
    g.fixtureListScreen->Form_Activate();  // the fixture list, as the news page builds it
    auto& fixtures = g.fixtureListScreen.object();

    const int matchdays = c.turns * (c.clubs - 1);
    std::map<std::pair<int, int>, int> homeGames;  // by home row and away row
    int decidedMatches = 0, drawnMatches = 0;
    for (int matchday = 1; matchday <= matchdays; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        // the fixture list's match of the day
        std::string opponent;
        for (int i = 0; i < quindaro::FixtureListScreen::kSlots; ++i) {
            if (fixtures.matchdayNumbers[i].visible() && fixtures.matchdayNumbers[i].caption() == std::to_string(matchday)) {
                opponent = fixtures.opponents[i].caption();
            }
        }
        const auto venue = quindaro::FixtureVenue(g.career, matchday);
        ASSERT_TRUE(venue.has_value());
        const bool ownAtHome = *venue == quindaro::Venue::Home;

        // the own match ends 1:0, 0:0 or 0:2 (3, 1 or 0 points); the other
        // matches spread over the draw
        const int score[3][3] = {{1, 0, 3}, {0, 0, 1}, {0, 2, 0}};
        testing_support::SetOwnSide(t.g, g.career.leagueTable->seasonOrder.names.at(own));
        testing_support::SetOpponent(t.g, opponent);
        testing_support::SetOpponentStrength(t.g, "50");
        testing_support::SetScore(t.g, score[matchday % 3][0], score[matchday % 3][1]);
        t.g.career.week->kind = quindaro::MatchKind::League;
        t.g.career.week->matchday = static_cast<std::int16_t>(matchday);
        for (int i = 0; i < c.clubs / 2 - 1; ++i) {
            t.rig.platform.random.push({std::fmod(0.37 * (matchday + i) + 0.11 * i, 1.0)});
        }
        const auto before = ClubPoints(g.career);
        quindaro::SimulateLeagueRound(g.rules());
        ASSERT_EQ(t.rig.platform.random.remaining(), 0u);
        const auto gained = Gains(before, ClubPoints(g.career));

        const auto pairs = quindaro::LeagueRoundPairs(c.clubs, own, matchday);
        ASSERT_EQ(static_cast<int>(pairs.size()), c.clubs / 2);
        EXPECT_EQ(testing_support::UnpairedRound(gained, pairs), "");
        EXPECT_EQ(testing_support::UnbalancedRound(gained), "");
        int decided = 0;
        long long sum = 0;
        for (const auto& p : pairs) {
            decided += gained[static_cast<std::size_t>(p.home)] != 1;
            sum += gained[static_cast<std::size_t>(p.home)] + gained[static_cast<std::size_t>(p.away)];
            ++homeGames[{p.home, p.away}];
            if (p.home == own || p.away == own) {
                const int other = p.home == own ? p.away : p.home;
                EXPECT_EQ(g.career.leagueTable->seasonOrder.names.at(other), opponent);
                EXPECT_EQ(p.home == own, ownAtHome);
            }
        }
        EXPECT_EQ(sum, 3 * decided + 2 * (c.clubs / 2 - decided));
        decidedMatches += decided;
        drawnMatches += c.clubs / 2 - decided;
        const long long ownGain = gained[static_cast<std::size_t>(own)];
        EXPECT_EQ(ownGain, score[matchday % 3][2]);
        for (long long points : ClubPoints(g.career)) EXPECT_LE(points, 3LL * matchday);
    }

    // every pair met `turns` times, as often at the one club as at the other
    for (int a = 0; a < c.clubs; ++a) {
        for (int b = a + 1; b < c.clubs; ++b) {
            EXPECT_EQ((homeGames[{a, b}]), c.turns / 2) << "rows " << a << " and " << b;
            EXPECT_EQ((homeGames[{b, a}]), c.turns / 2) << "rows " << b << " and " << a;
        }
    }
    // the draws gave a real mix of results
    EXPECT_GT(decidedMatches, 0);
    EXPECT_GT(drawnMatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Leagues, LeagueSeason, testing::ValuesIn(kRoundSeasons),
                         [](const auto& info) { return std::string(info.param.name); });

// A game saved while every club still drew its week alone: matchday 5 of
// a twenty-club league whose four rounds gave out more points than matches
// can. It loads and plays on in pairs.
TEST(LeagueRound, AGameSavedBeforeThePairsPlaysOnInPairs)
{
    Career t(1, 4);
    auto& g = t.g;
    t.rig.platform.fileDialog.answers.push_back(std::filesystem::path(testing_support::FixturesDir()) / "saves" /
                                                "clubs20-unpaired-round4.kvq");
    testing_support::ClickLoad(g);
    ASSERT_EQ(t.rig.messages.back().title, "Cargar partida");
    ASSERT_EQ(t.g.career.week->matchday, 5);
    ASSERT_EQ(t.last(), 19);
    long long loaded = 0;
    for (long long points : ClubPoints(g.career)) loaded += points;
    EXPECT_GT(loaded, 4 * 10 * 3);  // more than four rounds of ten matches can give

    for (int matchday = 5; matchday <= 6; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        const auto before = ClubPoints(g.career);
        t.playWeek();
        ASSERT_EQ(t.g.career.week->matchday, matchday);
        t.finishWeek(matchday == 5 ? 2 : 1, 1, {0.2, 0.5, 0.8, 0.35, 0.65, 0.95, 0.1, 0.45, 0.7});
        const auto gained = Gains(before, ClubPoints(g.career));
        const auto pairs = quindaro::LeagueRoundPairs(20, t.ownRow(), matchday);
        EXPECT_EQ(testing_support::UnpairedRound(gained, pairs), "");
        EXPECT_EQ(gained[static_cast<std::size_t>(t.ownRow())], matchday == 5 ? 3 : 1);
    }
    EXPECT_EQ(t.g.career.week->matchday, 7);
}

}  // namespace
