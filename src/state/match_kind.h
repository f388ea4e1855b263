#pragma once
// The kind of a match.

#include <cstdint>

namespace quindaro {

// The kind of the week's match; saved games hold its number.
enum class MatchKind : std::int16_t {
    League = 0,
    Cup = 1,           // the national cup
    EuropeanCup = 2,
    NationalTeam = 3,
    ClubCup = 4,       // the summer's international club cup (Copa Intertoto)
};

}  // namespace quindaro
