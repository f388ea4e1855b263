#pragma once
// The competitions' counters a new season starts afresh.

namespace quindaro {

struct Career;

void ResetCompetitions(Career& career);

}  // namespace quindaro
