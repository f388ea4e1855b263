#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
#include <string>

namespace quindaro {

// The player: who he is and what he can do.
struct PlayerState {
};

// Bank, fortune and what the player owns, in euros. Each figure keeps the
// 15 significant digits its line of a saved game holds; only the functions
// of life/money.h write them.
struct MoneyState {
    double salary = 750;     // the weekly salary, set by the club at each break; >= 0
    double bank = 750;       // the bank account; below 0 when overdrawn
    double possessions = 0;  // homes, cars, the plane, jewels and the watch, at their prices; >= 0
    double shares = 0;       // the shares held, at this week's prices; >= 0
    double fortune = 750;    // shares + possessions + bank, recomputed only on its occasions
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

struct Career {
    PlayerState player;
    MoneyState money;
    PrivateLifeState life;
    LeagueState league;
    MatchWeekState week;
    CupsState cups;
    NationalTeamState nationalTeam;
    SeasonFlags season;
};

}  // namespace quindaro
