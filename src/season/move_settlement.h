#pragma once
// A move the player accepted, carried out at the season start.

#include "season/world_turnover.h"

namespace quindaro {

class Game;

void ApplyAcceptedMove(Game& g);
void ShowPlayerLeagueOutcome(Game& g);
void SettlePendingMove(Game& g, const PromotedClubs& promoted);

}  // namespace quindaro
