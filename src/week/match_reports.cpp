// The newspaper's report of the match just played, by competition, and the
// national team's qualification verdict. Until the reports are written
// the news page keeps its lines.

#include "game/game.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void ReportLeagueMatch(Game& g)
{
    // The report's last step: the match's chances are read.
    g.Form2->chance = 0;
}

void ReportCupMatch(Game& /*g*/) {}

void ReportEuropeanMatch(Game& /*g*/) {}

void JudgeNationalQualification(Game& /*g*/) {}

void ReportNationalMatch(Game& /*g*/) {}

}  // namespace quindaro
