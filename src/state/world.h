#pragma once
// The world around the career: the ten league countries' clubs, the size
// of the league the player's club plays in and his nation's continent.

#include <array>
#include <cstdint>
#include <string>

namespace quindaro {

// The club table of one league country.
struct LeagueRecord {
    std::string name;
    std::int16_t spare = 0;
    std::int16_t lastTeamIndex = 0;
    std::array<std::string, 30> teams{};
    std::array<std::int16_t, 30> strengths{};
    bool operator==(const LeagueRecord&) const = default;
};

struct WorldState {
    // The first 30 clubs of each league country, as the set-up reads them
    // from the league files (empty before it); the seasons' ends turn them
    // over, a move abroad reads its league from them.
    std::array<LeagueRecord, 10> leagues{};
    // The running league's last club row: 9, 17 or 19 for 10, 18 or 20
    // clubs; the set-up's default league has 18.
    std::int16_t lastClubRow = 17;
    // 1 when the player's nation plays in the Americas (its qualifiers and
    // Copa América), 0 in Europe; the career's start takes it from the
    // set-up's choice (0 before).
    std::int16_t americanNation = 0;
    bool operator==(const WorldState&) const = default;
};

}  // namespace quindaro
