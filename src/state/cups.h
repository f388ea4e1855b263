#pragma once
// The national cup and the European cups.

#include <cstdint>

namespace quindaro {

// The national cup, the European cups and the club cup.
struct CupsState {
    std::int16_t cupRound = 0;       // national-cup round, 0 up to its number of draws
    std::int16_t cupTiesWon = 0;     // national-cup ties won this season
    std::int16_t inCup = 1;          // 1: still in the national cup
    std::int16_t europeanRound = 0;  // European-cup round
    std::int16_t europeanTies = 0;   // European ties played this season
    std::int16_t nextEuropeanMatchday = 0;  // index of the next European matchday
    std::int16_t inEurope = 1;       // 1: may still play in Europe this season
    // What the match screen's next-week button does before the season's
    // first matchday: play the week, start the club cup, or play the week
    // once the club cup is over.
    enum class Start : std::uint8_t { NextWeek, ClubCup, AfterClubCup };
    Start seasonStart = Start::NextWeek;
    bool operator==(const CupsState&) const = default;
};

}  // namespace quindaro
