#pragma once
// The international club cup: its set-up at a season's start, each match's
// preparation and its close.

#include <array>

namespace platform {
class Random;
}

namespace quindaro {

struct Career;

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
// first match.
void DrawInterCup(Career& c, platform::Random& random);

// The cup's next match: the player's place from the club coach's opinion,
// his weeks out, the match's row into the sheet; then the cup's match count
// on. The training before the match is charged apart
// (ChargeTournamentTraining).
void PrepareInterCupMatch(Career& c);

// The cup is over: a won final's European place, the club back in the next
// match, the season at matchday 0 and the cup cleared for the next season.
// The new season's news are written apart (WriteSeasonStartNews).
void CloseInterCup(Career& c);

}  // namespace quindaro
