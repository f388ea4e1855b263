// Stand-ins until European places, trophies, the other leagues' turnover
// and moves are built: nothing changes.

#include "season/season_turnover.h"

namespace quindaro {

void AssignEuropeanPlaces(Game&) {}
void CountSeasonTitles(Game&) {}
void TurnOverOtherLeagues(Game&) {}
void ApplyAcceptedMove(Game&) {}
void ShowPlayerLeagueOutcome(Game&) {}
void SettlePendingMove(Game&) {}

}  // namespace quindaro
