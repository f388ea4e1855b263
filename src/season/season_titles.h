#pragma once
// The season end's first steps: the counters and the season's titles.

namespace quindaro {

struct Career;
struct Rules;

void ResetSeasonCounters(Career& career);
void DecideSeasonTitles(Rules& r);

}  // namespace quindaro
