// The weekly cycle behind the match screen's next-week button: the match
// just played is evaluated, the week's news start, the league plays its
// round, the next match is set, the season's breaks come at their
// matchdays, and the week's life events close the press. What the press
// decided goes back to the caller to show (top/week_shown.cpp).

#include "week/weekly_cycle.h"

#include <algorithm>

#include "career/league_fixtures.h"
#include "career/popularity.h"
#include "career/season_calendar.h"
#include "game/game.h"
#include "life/news.h"
#include "life/weekly_events.h"
#include "match/match_engine.h"
#include "platform/text.h"
#include "season/inter_cup_setup.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"
#include "training/training.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;
using platform::val;

WeekPlayed PlayWeek(Game& g)
{
    WeekPlayed week;
    ResetKickOff(g);
    ClampPopularity(g);
    UpdateNationalStanding(g);
    const bool onPenalties = g.career.week->wentToPenalties;
    ResetWeekFlags(g);
    if (CheckInterCupStart(g)) {
        week.interCupStarted = true;
        return week;
    }
    ApplyMatchFatigue(g);
    // The matchday and the match kind stand as the press found them until the
    // scheduling phases: the number and kind of the match just played.
    // Play ends the season in the press that reaches its last matchday; a
    // career loaded there has played no match and ends it in this one.
    const int last = g.career.world->lastClubRow;
    const bool seasonOver = g.career.week->matchday >= calendar::LastMatchday(last);
    if (!seasonOver) {
        if (g.career.week->kind == MatchKind::League && g.career.week->matchday != 0) UpdateLeagueScorers(g);
        if (g.career.match->chances >= 1) RateMatchPerformance(g);
        if (g.career.week->matchday > 0 && g.career.week->kind == MatchKind::League) ReportLeagueMatch(g);
        if (g.career.week->matchday > 0 && g.career.week->kind == MatchKind::Cup) ReportCupMatch(g, onPenalties);
        if (g.career.week->kind == MatchKind::EuropeanCup) ReportEuropeanMatch(g, onPenalties);
        if (g.career.week->kind == MatchKind::League && g.career.week->matchday == calendar::kQualificationVerdictMatchday && IsQualificationSeason(g)) {
            JudgeNationalQualification(g);
        }
        if (g.career.week->kind == MatchKind::NationalTeam) ReportNationalMatch(g);
    }
    ResetMatchCounters(g);
    PrepareTrainingWeek(g);
    week.freshTraining = true;
    week.seasonStartNews = StartNewSeasonNews(g);
    if (!seasonOver) SimulateLeagueRound(g);
    ScheduleCupMatch(g);
    ScheduleNationalMatch(g);
    if (g.career.cups->inEurope == 1) ScheduleEuropeanMatch(g);
    // A league week brings the break screen its news: how other clubs see
    // the player, or the winter break; then the season's end.
    if (seasonOver || ScheduleLeagueMatch(g)) {
        week.breakNews.push_back(StartWinterBreak(g));
        if (g.career.week->matchday >= calendar::LastMatchday(last)) {
            week.breakNews.push_back(calendar::IsSmallLeague(last) ? EndSeasonSmallLeague(g) : EndSeasonLargeLeague(g));
        }
    }
    CloseWeek(g);
    // Without a break the next match is scheduled: its record is complete.
    // After a break the news page completes it as it comes up again.
    if (!week.breakComes()) CompleteLeagueMatchRecord(g.career);
    return week;
}

bool WeekPlayed::breakComes() const
{
    return std::any_of(breakNews.begin(), breakNews.end(),
                       [](const BreakNews& news) { return news.kind != BreakNews::Break::None; });
}

void ResetKickOff(Game& g)
{
    MatchState& match = *g.career.match;
    match.kickoffDone = 0;
    // A new week's match has no chance on its lines yet.
    match.chanceSide = MatchState::ChanceSide::None;
    match.chanceOutcome.clear();
}

void ClampPopularity(Game& g) { ClampRatings(*g.career.record); }

void ResetWeekFlags(Game& g)
{
    g.career.sheet->breakPhase = MatchSheetState::Break::HalfTime;
    g.career.week->wentToPenalties = false;
    if (g.career.cycle->weeksOut < 1) {
        Training(g).open = true;
        g.career.life->health = Health::Fit;
    }
    g.career.match->minuteTwips = bar::kFreshMatch;
    g.career.match->nextMinute = 0;
    g.career.match->yellowCards = 0;
    // The week is over: the next "JUEGO" prepares a new one.
    g.career.cycle->prepared = false;
    g.career.cycle->fitnessGiven = false;
}

bool CheckInterCupStart(Game& g)
{
    if (g.career.week->matchday != 0) return false;
    g.career.cups->cupTiesWon = 0;
    g.career.cups->europeanTies = 0;
    if (g.career.cups->seasonStart != CupsState::Start::ClubCup) return false;
    DrawInterCup(g.career, g.random());
    return true;
}

void ResetMatchCounters(Game& g)
{
    g.career.match->chances = 0;
    g.career.week->playerGoals = 0;
    g.career.sheet->extraTime = false;
    // The venue alternates; a league match takes the fixture list's venue
    // as the week closes (CompleteLeagueMatchRecord).
    const bool home = g.career.sheet->venue == SheetVenue::Home;
    g.career.nextMatch->venue = home ? Venue::Away : Venue::Home;
    JudgeCareer(*g.career.score);
}

bool StartNewSeasonNews(Game& g)
{
    if (g.career.week->matchday != 0 || g.career.record->season <= 1) return false;
    WriteSeasonStartNews(g);
    return true;
}

void CloseWeek(Game& g)
{
    auto& score = *g.career.score;
    score.weekScore = WeeklyScore(score);
    if (score.weekScore - 50 >= score.enteredScore) EnableBestOfEntry(g);
    RollWeeklyEvents(g);
}

}  // namespace quindaro
