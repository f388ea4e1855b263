#pragma once
// The world tables at the season start.

#include <array>
#include <string>

namespace quindaro {

struct Career;

// The clubs promoted this season, in the order of the relegated clubs whose
// places they take.
using PromotedClubs = std::array<std::string, 3>;
// The world tables turn over; returns the season's promoted clubs, which the
// titles no longer hold, for a move that falls through.
PromotedClubs TurnOverOtherLeagues(Career& career);

}  // namespace quindaro
