#pragma once
// What the match screen's chance panel says as the match stands: the side
// whose chance it is after «Ocasión:», or the box under it, which says
// that no chance has come yet or that the match is over.

#include <cstdint>
#include <string>

namespace quindaro {

struct Career;

// The side whose chance it is, by its name on the sheet; empty between
// chances.
std::string ChanceSideName(const Career& c);

// The panel's line: the side of the chance; the box saying that no chance
// has come in this match yet, or that it is over; or nothing (a week
// without a match, a chance's outcome standing, or chances come and the
// match still on).
enum class ChancePanel : std::uint8_t { Nothing, Side, NoChanceYet, FinalWhistle };
ChancePanel ChancePanelOf(const Career& c);

}  // namespace quindaro
