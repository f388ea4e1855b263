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
#include "game/rules.h"
#include "life/news.h"
#include "life/weekly_events.h"
#include "match/match_end.h"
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

WeekPlayed PlayWeek(Rules& r)
{
    WeekPlayed week;
    ResetKickOff(r.career);
    ClampPopularity(r.career);
    UpdateNationalStanding(r.career);
    // How the match was decided, before the week's flags are cleared.
    const MatchEnd end = WeeksMatchEnd(r.career);
    ResetWeekFlags(r.career);
    if (CheckInterCupStart(r)) {
        week.interCupStarted = true;
        return week;
    }
    ApplyMatchFatigue(r.career);
    // The matchday and the match kind stand as the press found them until the
    // scheduling phases: the number and kind of the match just played.
    // Play ends the season in the press that reaches its last matchday; a
    // career loaded there has played no match and ends it in this one.
    const int last = r.career.world->lastClubRow;
    const bool seasonOver = r.career.week->matchday >= calendar::LastMatchday(last);
    if (!seasonOver) {
        if (r.career.week->kind == MatchKind::League && r.career.week->matchday != 0) UpdateLeagueScorers(r);
        if (r.career.match->chances >= 1) RateMatchPerformance(r.career);
        if (r.career.week->matchday > 0 && r.career.week->kind == MatchKind::League) ReportLeagueMatch(r.career);
        if (r.career.week->matchday > 0 && r.career.week->kind == MatchKind::Cup) ReportCupMatch(r.career, end);
        if (r.career.week->kind == MatchKind::EuropeanCup) ReportEuropeanMatch(r, end);
        if (r.career.week->kind == MatchKind::League && r.career.week->matchday == calendar::kQualificationVerdictMatchday && IsQualificationSeason(r.career)) {
            JudgeNationalQualification(r);
        }
        if (r.career.week->kind == MatchKind::NationalTeam) ReportNationalMatch(r.career);
    }
    ResetMatchCounters(r.career);
    PrepareTrainingWeek(r.career);
    week.freshTraining = true;
    week.seasonStartNews = StartNewSeasonNews(r.career);
    if (!seasonOver) SimulateLeagueRound(r);
    ScheduleCupMatch(r);
    ScheduleNationalMatch(r);
    if (r.career.cups->inEurope == 1) ScheduleEuropeanMatch(r);
    // A league week brings the break screen its news: how other clubs see
    // the player, or the winter break; then the season's end.
    if (seasonOver || ScheduleLeagueMatch(r.career)) {
        week.breakNews.push_back(StartWinterBreak(r.career));
        if (r.career.week->matchday >= calendar::LastMatchday(last)) {
            week.breakNews.push_back(calendar::IsSmallLeague(last) ? EndSeasonSmallLeague(r) : EndSeasonLargeLeague(r));
        }
    }
    CloseWeek(r);
    // Without a break the next match is scheduled: its record is complete.
    // After a break the news page completes it as it comes up again.
    if (!week.breakComes()) CompleteLeagueMatchRecord(r.career);
    return week;
}

bool WeekPlayed::breakComes() const
{
    return std::any_of(breakNews.begin(), breakNews.end(),
                       [](const BreakNews& news) { return news.kind != BreakNews::Break::None; });
}

void ResetKickOff(Career& career)
{
    MatchState& match = *career.match;
    match.kickoffDone = 0;
    // A new week's match has no chance on its lines yet.
    match.chanceSide = MatchState::ChanceSide::None;
    match.chanceOutcome.clear();
}

void ClampPopularity(Career& career) { ClampRatings(*career.record); }

void ResetWeekFlags(Career& c)
{
    c.sheet->breakPhase = MatchSheetState::Break::HalfTime;
    c.week->wentToPenalties = false;
    if (c.cycle->weeksOut < 1) {
        Training(c).open = true;
        c.life->health = Health::Fit;
    }
    c.match->minuteTwips = bar::kFreshMatch;
    c.match->nextMinute = 0;
    c.match->yellowCards = 0;
    // The week is over: the next "JUEGO" prepares a new one.
    c.cycle->prepared = false;
    c.cycle->fitnessGiven = false;
}

bool CheckInterCupStart(Rules& r)
{
    if (r.career.week->matchday != 0) return false;
    r.career.cups->cupTiesWon = 0;
    r.career.cups->europeanTies = 0;
    if (r.career.cups->seasonStart != CupsState::Start::ClubCup) return false;
    DrawInterCup(r.career, r.random);
    return true;
}

void ResetMatchCounters(Career& career)
{
    career.match->chances = 0;
    career.week->playerGoals = 0;
    career.sheet->extraTime = false;
    // The venue alternates; a league match takes the fixture list's venue
    // as the week closes (CompleteLeagueMatchRecord).
    const bool home = career.sheet->venue == SheetVenue::Home;
    career.nextMatch->venue = home ? Venue::Away : Venue::Home;
    JudgeCareer(*career.score);
}

bool StartNewSeasonNews(Career& c)
{
    if (c.week->matchday != 0 || c.record->season <= 1) return false;
    WriteSeasonStartNews(c);
    return true;
}

void CloseWeek(Rules& r)
{
    auto& score = *r.career.score;
    score.weekScore = WeeklyScore(score);
    if (score.weekScore - 50 >= score.enteredScore) EnableBestOfEntry(r);
    RollWeeklyEvents(r);
}

}  // namespace quindaro
