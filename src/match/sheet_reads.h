#pragma once
// What the week's match sheet says of the week: whether it has a match,
// and whether its heading names the round.

namespace quindaro {

struct Career;
struct MatchSheetState;

// The week's sheet names a rival: a week without one has no match.
bool SheetHasRival(const MatchSheetState& sheet);

// The sheet's heading names its competition and round: a week with a
// match, but for a league week before the season's first matchday or past
// its last, while the season ends.
bool SheetRoundNamed(const Career& c);

}  // namespace quindaro
