#pragma once
// The nation's summer tournament after a qualified season.

namespace quindaro {

class Game;

// The tournament's name, sides and opponents drawn into
// Career::nationalTournament. False when the season brings the nation none.
bool DrawNationalTournament(Game& g);

}  // namespace quindaro
