#pragma once
// A move the player accepted, carried out at the season start.

#include "season/world_turnover.h"

namespace quindaro {

struct Rules;

void ApplyAcceptedMove(Rules& r);
void SettlePendingMove(Rules& r, const PromotedClubs& promoted);

}  // namespace quindaro
