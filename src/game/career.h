#pragma once
// The whole career: what the rules read and write, topic by topic. A
// screen shows these fields and sends what the player did; no rule reads
// a caption. The saved game binds each line of its file to a field.
// Each topic's fields are in its topic's header under state/, included
// by the files that use it; here the topics are only named.

#include "game/topic.h"

namespace quindaro {

struct PlayerState;
struct MoneyState;
struct MatchWeekState;
struct CupsState;
struct NationalTeamState;
struct CareerRecordState;
struct ProfileState;
struct MatchState;
struct ChanceState;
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
    Topic<PlayerState> player;                  // the skills

    // state/money.h
    Topic<MoneyState> money;                    // salary, bank, possessions, shares and fortune
    Topic<ShareDepotState> depot;               // the share depot

    // state/match_week.h
    Topic<MatchWeekState> week;                 // this week's match: matchday, kind, goals

    // state/cups.h
    Topic<CupsState> cups;                      // the national cup's and the European cups' rounds

    // state/national_team.h
    Topic<NationalTeamState> nationalTeam;      // the nation, its competition, the coach's opinion

    // state/record.h
    Topic<CareerRecordState> record;            // popularity, the season, games and goals, the scorers

    // state/profile.h
    Topic<ProfileState> profile;                // name, nation, club, age and strength as the header shows them

    // state/match.h
    Topic<MatchState> match;                    // the running match's minutes, clock and chances

    // state/chance.h
    Topic<ChanceState> chance;                  // the player's chance as it runs

    // state/week_cycle.h
    Topic<WeekCycleState> cycle;                // the weekly cycle's marks, availability and salary level

    // state/training.h
    Topic<TrainingState> training;              // the week's training points, allotment and coach

    // state/season_runs.h
    Topic<SeasonRunsState> runs;                // the season's cup and European runs

    // state/next_match.h
    Topic<NextMatchState> nextMatch;            // the next match as the season screen lists it

    // state/private_life.h
    Topic<PrivateLifeState> life;               // health, family, the private coach and possessions
    Topic<PrivateLifeCopyState> lifeCopy;       // the private life screen's copy of the age

    // state/tournaments.h
    Topic<TournamentState> nationalTournament;  // the summer's national tournament
    Topic<TournamentState> interCup;            // the international club cup

    // state/score.h
    Topic<CareerScoreState> score;              // the career score page
    Topic<BestOfState> bestOf;                  // the best-of table

    // state/match_sheet.h
    Topic<MatchSheetState> sheet;               // the week's match sheet on the match screen

    // state/league.h
    Topic<LeagueState> league;                  // the set-up's league, nation and club, the cup's field
    Topic<InternationalPoolsState> pools;       // the pools the international matches draw from
    Topic<LeagueTableState> leagueTable;        // the league's clubs and table

    // state/season_titles.h
    Topic<SeasonTitlesState> titles;            // the season's titles on the title screen
    // state/season.h
    Topic<SeasonBreakState> seasonBreak;        // the season break's verdict and offer

    // state/news.h
    Topic<NewsState> news;                      // the week's news page
    Topic<PressState> press;                    // the press screen's statements and report

    // state/world.h
    Topic<WorldState> world;                    // the ten countries' leagues, the league's size, the nation's continent

    // Each part at its start value.
    Career();
    Career(const Career&);
    Career& operator=(const Career&);
    ~Career();
    bool operator==(const Career&) const;
};

}  // namespace quindaro
