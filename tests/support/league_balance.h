#pragma once
// What one league round may do to the table: every club plays once, each
// match gives 3 and 0 or 1 and 1.

#include <string>
#include <vector>

#include "week/league_pairs.h"

namespace quindaro {
struct Career;
}  // namespace quindaro

namespace testing_support {

// Each club's points in season order, as the season store keeps them.
std::vector<long long> ClubPoints(const quindaro::Career& career);

// What a round gave each club: `after` minus `before`, row by row.
std::vector<long long> Gains(const std::vector<long long>& before, const std::vector<long long>& after);

// Every club took 3, 1 or 0, as many won as lost and the draws come in
// twos: the round added 3 per decided match and 2 per draw. Empty when
// so, otherwise what is wrong.
std::string UnbalancedRound(const std::vector<long long>& gained);

// The same match by match: every club is in exactly one of `pairs`, and
// each pair's clubs took 3 and 0 or 1 and 1.
std::string UnpairedRound(const std::vector<long long>& gained, const std::vector<quindaro::LeaguePair>& pairs);

}  // namespace testing_support
