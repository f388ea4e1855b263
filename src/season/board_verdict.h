#pragma once
// The board's verdict at the season end.

namespace quindaro {

struct Rules;

// True when the board ends the career (FinishAfterCareerEnd has run);
// otherwise the verdict is spent, and the break screen shows it cleared.
bool ApplyBoardVerdict(Rules& r);

}  // namespace quindaro
