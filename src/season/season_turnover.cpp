// The season end on the break screen's button: its steps in the order they
// run, each in a file of its own topic.

#include "season/season_turnover.h"

namespace quindaro {

bool CloseSeason(Game& g)
{
    ResetSeasonCounters(g);
    DecideSeasonTitles(g);
    if (CheckRelegationEnd(g)) return true;
    if (ApplyBoardVerdict(g)) return true;
    ExchangeRelegatedClubs(g);
    DriftClubStrengths(g);
    ResetCompetitions(g);
    if (AgePlayer(g)) return true;
    AssignEuropeanPlaces(g);
    AdvanceSeasonNumber(g);
    return false;
}

}  // namespace quindaro
