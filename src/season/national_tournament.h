#pragma once
// The national tournament's matches: each one's preparation and the
// tournament's close.

#include <cstdint>

namespace quindaro {

enum class LineUpStatus : std::uint8_t;

class Game;

// The player's line-up status in a tournament match by his selection score
// and his national-team level (2 or more: in the squad).
LineUpStatus NationalTournamentStatus(double score, int squadLevel);

// The player's line-up, his weeks out, the training before the match (full
// action or a light one) and the match header; then the match screen in
// front and the tournament's match count on.
void PrepareNationalTournamentMatch(Game& g, bool fullTraining);

// The title, the winner, the news, the club back in the next match, the
// national team's next cycle pending and the board closed for the next
// tournament.
void CloseNationalTournament(Game& g);

}  // namespace quindaro
