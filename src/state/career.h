#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
#include <string>

namespace quindaro {

// The player's skills, in the order the training screen lists them.
enum class Skill { ShotPower, Speed, Instinct, Cleverness, SetPieces, Fitness, Total };
inline constexpr int kSkillCount = 7;
// The five that training points raise; fitness and the total follow.
inline constexpr int kTrainableSkills = 5;

// The player: who he is and what he can do.
struct PlayerState {
    // By Skill: each 0..100 in play (fitness 10..100), the total their sum
    // (0..600); only training/skills.h writes them.
    std::array<int, kSkillCount> skills{};

    int skill(Skill s) const { return skills[static_cast<std::size_t>(s)]; }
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
