#pragma once
// The international club cup's set-up at a season's start.

#include <array>

namespace quindaro {

class Game;

// Clubs in each cup's pool (entries 0 to 39).
inline constexpr int kInterCupPoolSize = 40;

// The pool entry drawn for a row: round(u * spread) + first, rounded half
// to even, so from first to first + spread.
struct InterCupDraw {
    int spread;
    int first;
};

// Rows 0 to 5: the three first-round matches, quarter-final, semi-final and
// final; americas for the cup of the clubs of USA and Argentina.
const std::array<InterCupDraw, 6>& InterCupDrawTable(bool americas);

// The cup on its screen with the own club, its opponents and the first
// match; the next-week button's press at matchday 0 calls it.
void SetupInterCup(Game& g);

}  // namespace quindaro
