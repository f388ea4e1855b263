#pragma once
// The whole career: what the rules read and write, part by part. A
// screen shows these fields and sends what the player did; no rule reads
// a caption. The saved game binds each line of its file to a field.
// Each part's fields are in its topic's header under state/, included
// by the files that use it; here the parts are only named.

#include "game/part.h"

namespace quindaro {

struct PlayerState;
struct MoneyState;
struct MatchWeekState;
struct CupsState;
struct NationalTeamState;
struct CareerRecordState;
struct ProfileState;
struct MatchState;
struct WeekCycleState;
struct TrainingState;
struct SeasonRunsState;
struct NextMatchState;
struct PrivateLifeState;
struct TournamentState;
struct CareerScoreState;
struct MatchSheetState;
struct LeagueState;
struct SeasonTitlesState;
struct NewsState;
struct PressState;
struct PrivateLifeCopyState;
struct ShareDepotState;
struct InternationalPoolsState;
struct LeagueTableState;
struct BestOfState;
struct SeasonBreakState;
struct WorldState;

struct Career {
    // state/player.h
    Part<PlayerState> player;                  // the skills

    // state/money.h
    Part<MoneyState> money;                    // salary, bank, possessions, shares and fortune
    Part<ShareDepotState> depot;               // the share depot

    // state/match_week.h
    Part<MatchWeekState> week;                 // this week's match: matchday, kind, goals

    // state/cups.h
    Part<CupsState> cups;                      // the national cup's and the European cups' rounds

    // state/national_team.h
    Part<NationalTeamState> nationalTeam;      // the nation, its competition, the coach's opinion

    // state/record.h
    Part<CareerRecordState> record;            // popularity, the season, games and goals, the scorers

    // state/profile.h
    Part<ProfileState> profile;                // name, nation, club, age and strength as the header shows them

    // state/match.h
    Part<MatchState> match;                    // the running match's minutes, clock and chances

    // state/week_cycle.h
    Part<WeekCycleState> cycle;                // the weekly cycle's marks, availability and salary level

    // state/training.h
    Part<TrainingState> training;              // the week's training points, allotment and coach

    // state/season_runs.h
    Part<SeasonRunsState> runs;                // the season's cup and European runs

    // state/next_match.h
    Part<NextMatchState> nextMatch;            // the next match as the season screen lists it

    // state/private_life.h
    Part<PrivateLifeState> life;               // health, family, the private coach and possessions
    Part<PrivateLifeCopyState> lifeCopy;       // the private life screen's copy of the age

    // state/tournaments.h
    Part<TournamentState> nationalTournament;  // the summer's national tournament
    Part<TournamentState> interCup;            // the international club cup

    // state/score.h
    Part<CareerScoreState> score;              // the career score page
    Part<BestOfState> bestOf;                  // the best-of table

    // state/match_sheet.h
    Part<MatchSheetState> sheet;               // the week's match sheet on the match screen

    // state/league.h
    Part<LeagueState> league;                  // the set-up's league, nation and club, the cup's field
    Part<InternationalPoolsState> pools;       // the pools the international matches draw from
    Part<LeagueTableState> leagueTable;        // the league's clubs and table

    // state/season.h
    Part<SeasonTitlesState> titles;            // the season's titles on the title screen
    Part<SeasonBreakState> seasonBreak;        // the season break's verdict and offer

    // state/news.h
    Part<NewsState> news;                      // the week's news page
    Part<PressState> press;                    // the press screen's statements and report

    // state/world.h
    Part<WorldState> world;                    // the ten countries' leagues, the league's size, the nation's continent

    // Each part at its start value.
    Career();
    Career(const Career&);
    Career& operator=(const Career&);
    ~Career();
    bool operator==(const Career&) const;
};

}  // namespace quindaro
