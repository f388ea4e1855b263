#pragma once
// The international club cup: its set-up at a season's start, each match's
// preparation and its close.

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

// The cup drawn into Career::interCup: the own club, its opponents and the
// first match; the skills its board shows start.
void DrawInterCup(Game& g);

// The cup's next match onto the match screen: the player's place from the
// club coach's opinion, his weeks out, the training before the match (full
// action or a light one), the match's row into the sheet; then the match
// screen in front and the cup's match count on.
void PrepareInterCupMatch(Game& g, bool fullTraining);

// The cup is over: a won final's European place, the new season's news, the
// club back in the next match, the match screen at matchday 0 and the cup
// cleared for the next season.
void CloseInterCup(Game& g);

}  // namespace quindaro
