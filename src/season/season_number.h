#pragma once
// The season end's last own step.

namespace quindaro {

class Game;

// Advances the season number and shows the title screen.
void AdvanceSeasonNumber(Game& g);

}  // namespace quindaro
