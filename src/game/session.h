#pragma once
// What this run of the program holds beside the career: the world's
// leagues as the set-up read them, the running league's size and the
// player's continent, the display's size at the start.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quindaro {

// The club table of one league country.
struct LeagueRecord {
    std::string name;
    std::int16_t spare = 0;
    std::int16_t lastTeamIndex = 0;
    std::array<std::string, 30> teams{};
    std::array<std::int16_t, 30> strengths{};
};

// One club during the weekly league-table rebuild.
struct TableEntry {
    std::string name;
    std::int16_t points = 0;
};

struct Session {
    std::int16_t lastTeamIndex = 0;
    std::int16_t startScreenWidth = 0;
    std::int16_t startScreenHeight = 0;
    std::int16_t americanNation = 0;
    std::optional<int> startupDone;  // empty until the start-up decision ran
    std::array<LeagueRecord, 10> worldLeagues{};
    std::array<TableEntry, 20> tableScratch{};
};

}  // namespace quindaro
