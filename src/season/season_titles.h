#pragma once
// The season end's first steps: the counters and the season's titles.

namespace quindaro {

class Game;

void ResetSeasonCounters(Game& g);
void DecideSeasonTitles(Game& g);

}  // namespace quindaro
