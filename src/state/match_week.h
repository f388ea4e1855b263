#pragma once
// This week's match: its kind, matchday and goals.

#include <cstdint>

#include "state/match_kind.h"

namespace quindaro {

// This week's match: its kind, its round, its progress.
struct MatchWeekState {
    std::int16_t matchday = 0;  // league matchday; 0 before the first of the season
    MatchKind kind = MatchKind::League;
    bool wentToPenalties = false;  // the last match ended in a shoot-out; cleared each week
    std::int16_t playerGoals = 0;  // the player's goals in the running match
    bool operator==(const MatchWeekState&) const = default;
};

}  // namespace quindaro
