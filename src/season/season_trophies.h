#pragma once
// The season's titles counted at the season start.

namespace quindaro {

class Game;

void CountSeasonTitles(Game& g);

}  // namespace quindaro
