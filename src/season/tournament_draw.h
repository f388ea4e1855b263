#pragma once
// The draw of a national tournament's seven opponents: rows 0 to 2 the
// group, 3 the last sixteen, 4 the quarter-final, 5 the semi-final, 6 the
// final. Each row draws a position from its own pot of the pool.

#include <array>

namespace platform {
class Random;
}

namespace quindaro {

struct ClubRows;
struct TournamentState;

// A row's pot: positions offset .. offset + width, drawn as
// offset + round(u * width), halves to even.
struct DrawPot {
    int width;
    int offset;
};
using TournamentDrawPots = std::array<DrawPot, 7>;

// The continental championships (34 or 35 nations) and the World Cup (54).
inline constexpr TournamentDrawPots kContinentalPots{{{12, 20}, {12, 8}, {12, 0}, {12, 4}, {8, 3}, {8, 2}, {6, 0}}};
inline constexpr TournamentDrawPots kWorldCupPots{{{16, 30}, {14, 15}, {12, 7}, {20, 15}, {14, 4}, {16, 0}, {7, 0}}};

// Draws the opponents of the national tournament's rows 0..6 from the pool
// of nations; the tournament's side must be the own nation.
void DrawTournamentOpponents(TournamentState& tournament, platform::Random& random, const ClubRows& pool,
                             const TournamentDrawPots& pots);

}  // namespace quindaro
