#pragma once
// The clubs' strengths drift at the season end.

namespace quindaro {

class Game;

void DriftClubStrengths(Game& g);

}  // namespace quindaro
