// Stand-ins until relegation, the board, the club exchange, the drift,
// the resets and ageing are built: no career ends and nothing changes.

#include "season/season_turnover.h"

namespace quindaro {

bool CheckRelegationEnd(Game&) { return false; }
bool ApplyBoardVerdict(Game&) { return false; }
void ExchangeRelegatedClubs(Game&) {}
void DriftClubStrengths(Game&) {}
void ResetCompetitions(Game&) {}
bool AgePlayer(Game&) { return false; }
void MarkCareerEnd(Game&, std::string_view) {}
void FinishAfterCareerEnd(Game&) {}

}  // namespace quindaro
