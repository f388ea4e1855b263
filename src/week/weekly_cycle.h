#pragma once
// The weekly cycle: what one press of the match screen's next-week button
// does, phase by phase, in the order PlayWeek runs them. Each phase takes
// the rules' context, or only the career when it draws nothing and tells
// nothing; the press returns what came of it, and the caller shows it and
// the news the phases wrote (top/week_shown.h).

#include <string>
#include <vector>

#include "season/break_news.h"

namespace quindaro {

struct Career;
struct Rules;
enum class MatchEnd;

// What one press decided, for the caller to show.
struct WeekPlayed {
    // At matchday 0 with a club-cup place the cup was drawn instead: the
    // press ended there, before the news and the league's round.
    bool interCupStarted = false;
    // A new season's matchday 0 (not the career's first): the news start
    // with the season's headline.
    bool seasonStartNews = false;
    // The break screen's news in the order it shows them: in a league week
    // how other clubs see the player, or the winter break; then the
    // season's end when it comes.
    std::vector<BreakNews> breakNews;
    // A new training week was prepared: the training screen shows it with
    // its spin buttons fresh.
    bool freshTraining = false;

    // The break screen comes up over the news: the winter break or the
    // season's end.
    bool breakComes() const;
};

// One press of the match screen's next-week button: the week's phases in
// their order. It shows nothing itself.
WeekPlayed PlayWeek(Rules& r);

// --- the driver's own small phases (weekly_cycle.cpp)
// A new week's match has not kicked off, and no chance stands on its lines.
void ResetKickOff(Career& career);
void ClampPopularity(Career& career);
// The break's phase, the penalties, the minute count and cards, the week
// prepared; a player not out is fit and his training opens.
void ResetWeekFlags(Career& c);
// At matchday 0: true when the press goes into the club cup (drawn here)
// and ends here.
bool CheckInterCupStart(Rules& r);
// The match's chances, goals and extra time; the venue alternates; the
// career is judged.
void ResetMatchCounters(Career& career);
// A new season's matchday 0 (not the career's first) writes the season's
// start into the news: true when it did.
bool StartNewSeasonNews(Career& c);
void CloseWeek(Rules& r);

// --- the match just played (match_aftermath.cpp, match_reports.cpp,
// cup_reports.cpp; the qualification verdict in national_scheduling.cpp)
void UpdateNationalStanding(Career& c);
// The national-team level and status text from the national standing;
// a standing beyond every band keeps both.
void NationalTeamLevel(Career& career);
void ApplyMatchFatigue(Career& c);
void RateMatchPerformance(Career& career);
void ReportLeagueMatch(Career& c);
// A cup or European tie's report, told as the tie was decided: in play,
// in extra time or on penalties.
void ReportCupMatch(Career& c, MatchEnd end);
void ReportEuropeanMatch(Rules& r, MatchEnd end);
// A tie decided in play.
void ReportCupMatch(Career& c);
void ReportEuropeanMatch(Rules& r);
void JudgeNationalQualification(Rules& r);
void ReportNationalMatch(Career& c);

// --- the league scorer list (league_scorers.cpp)
void UpdateLeagueScorers(Rules& r);

// --- the training week (training_week.cpp)
void PrepareTrainingWeek(Career& c);

// --- the rest of the league (league_round.cpp; its pairs in league_pairs.h)
// Books the league's matchday: every pair of the round, the player's match
// by its score, and rebuilds the table. A lost cup or European match ends
// that run. Only a league week after matchday 0 draws: once for each match
// but the player's, 4, 8 or 9 draws in leagues of 10, 18 or 20 clubs.
void SimulateLeagueRound(Rules& r);
// The home side's points of a league match from the two clubs' strengths
// and a draw in [0, 1): 3, 1 or 0; the away side takes 0, 1 or 3.
int PairedLeagueResult(double homeStrength, double awayStrength, double r);

// --- the next match (special_scheduling.cpp, national_scheduling.cpp,
// league_scheduling.cpp)
void ScheduleCupMatch(Rules& r);
// A qualification season of the national team: its competition is one of
// the three qualification texts.
bool IsQualificationSeason(const Career& career);
void ScheduleNationalMatch(Rules& r);
void ScheduleEuropeanMatch(Rules& r);
// Advances the matchday and sets the next league match; false when a cup,
// European or national-team match has been set for the week instead.
bool ScheduleLeagueMatch(Career& career);

// --- the season's breaks (season_breaks.cpp)
// The league matchday after which the winter break comes.
bool IsWinterBreakMatchday(int lastTeamIndex, int matchday);
// At the winter break's matchday: the board's verdict, the new salary and
// ten weeks of it paid; every week: how much other clubs care. The break
// screen shows the news (SeasonBreakScreen::ShowBreakNews).
BreakNews StartWinterBreak(Career& c);
// The season's end in a league of ten clubs or a larger one: the board's
// verdict, the salary and the transfer offer.
BreakNews EndSeasonSmallLeague(Rules& r);
BreakNews EndSeasonLargeLeague(Rules& r);

}  // namespace quindaro
