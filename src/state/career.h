#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quindaro {

// The player: who he is and what he can do.
struct PlayerState {
};

// Bank, fortune and what the player owns.
struct MoneyState {
};

// Family, health and the week's private events.
struct PrivateLifeState {
};

// The club, its league and table, the fixture and the matchday.
struct LeagueState {
};

// This week's match: its kind, its round, its progress.
struct MatchWeekState {
};

// The national cup, the European cups and the club cup.
struct CupsState {
};

// The national team and its tournaments.
struct NationalTeamState {
};

// What the season has seen so far.
struct SeasonFlags {
};

// Column of the game and goal counters: 0 league, 1 national cup,
// 2 European club cups and the international club cup, 3 national team.
enum CompetitionColumn { kLeagueColumn = 0, kCupColumn = 1, kEuropeColumn = 2, kNationalColumn = 3 };

// The career record: popularity, the season, games and goals, the league's
// scorers.
struct CareerRecordState {
    static constexpr int kScorers = 13;  // twelve of the league file, then the player

    // Popularity with the fans, the coach, the national coach and the
    // press, whole points; brought back into -20..20 after every match.
    int fans = 1;
    int coach = 2;
    int nationalCoach = 1;
    int press = 1;
    int season = 1;  // the season number, from 1
    // Games and goals by CompetitionColumn, >= 0: this season's and the
    // whole career's.
    std::array<int, 4> games{}, careerGames{}, goals{}, careerGoals{};
    // The league's scorers: names and goals in the league file's order
    // (the player last), and the same ranked by goals, highest first. A
    // row past a list's end reads as empty.
    std::vector<std::string> scorerNames;
    std::vector<int> scorerGoals = std::vector<int>(kScorers, 0);
    std::vector<int> rankedGoals = std::vector<int>(kScorers, 0);
    std::vector<std::string> rankedNames;
};

struct Career {
    PlayerState player;
    MoneyState money;
    PrivateLifeState life;
    LeagueState league;
    MatchWeekState week;
    CupsState cups;
    NationalTeamState nationalTeam;
    SeasonFlags season;
    CareerRecordState record;
};

}  // namespace quindaro
