#pragma once
// The national tournament's matches: each one's preparation and the
// tournament's close.

#include <cstdint>

namespace quindaro {

enum class LineUpStatus : std::uint8_t;

struct Career;

// The player's line-up status in a tournament match by his selection score
// and his national-team level (2 or more: in the squad).
LineUpStatus NationalTournamentStatus(double score, int squadLevel);

// The player's line-up, his weeks out and the match header from the row of
// the next match; then the tournament's match count on. The training before
// the match is charged apart (ChargeTournamentTraining).
void PrepareNationalTournamentMatch(Career& c);

// The title, the winner, the club back in the next match, the national
// team's next cycle pending and the board closed for the next tournament.
// The new season's news are written apart (WriteSeasonStartNews).
void CloseNationalTournament(Career& c);

}  // namespace quindaro
