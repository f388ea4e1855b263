#pragma once
// The competitions' counters a new season starts afresh.

namespace quindaro {

class Game;

void ResetCompetitions(Game& g);

}  // namespace quindaro
