#pragma once
// The international club cup's set-up at a season's start.

namespace quindaro {

class Game;

// The cup on its screen with the own club, its opponents and the first
// match; the next-week button's press at matchday 0 calls it.
void SetupInterCup(Game& g);

}  // namespace quindaro
