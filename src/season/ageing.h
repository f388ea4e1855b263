#pragma once
// A year older at every season end.

namespace quindaro {

class Game;

// True when the player retires and the career ends.
bool AgePlayer(Game& g);

}  // namespace quindaro
