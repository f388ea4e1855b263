// The match just played: the national-team standing, the fitness load of
// the match and its rating. Filled by the match aftermath; until then
// these phases leave the career as the match left it.

#include "week/weekly_cycle.h"

namespace quindaro {

void UpdateNationalStanding(Game& /*g*/) {}

void ApplyMatchFatigue(Game& /*g*/) {}

void RateMatchPerformance(Game& /*g*/) {}

}  // namespace quindaro
