#pragma once
// Who goes down from the player's league.

#include <optional>
#include <string_view>

namespace quindaro {

struct Rules;

// The relegated places of a league by its country: the final table's
// positions lastTeamIndex - offset .. lastTeamIndex go down.
struct RelegationRow {
    std::string_view country;
    std::optional<int> offset;  // none: the league has no relegation
};
inline constexpr RelegationRow kRelegationSlots[] = {
    {"Alemania", 2}, {"Inglaterra", 2}, {"Francia", 2}, {"España", 2}, {"Italia", 2},
    {"Holanda", 2},  {"Austria", 0},    {"Suiza", 0},   {"USA", std::nullopt}, {"Argentina", 2},
};

// The offset of the league of `country` (its exact name); none for a
// league without relegation and for any other text.
std::optional<int> RelegationSlots(std::string_view country);

// The season end's relegation of the player's club: true when it ends the
// career (FinishAfterCareerEnd has run) and the turnover stops.
bool CheckRelegationEnd(Rules& r);

}  // namespace quindaro
