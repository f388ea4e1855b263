#pragma once
// The season's titles counted at the season start.

namespace quindaro {

struct Career;

void CountSeasonTitles(Career& career);

}  // namespace quindaro
