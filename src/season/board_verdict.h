#pragma once
// The board's verdict at the season end.

namespace quindaro {

class Game;

// True when the board ends the career (FinishAfterCareerEnd has run).
bool ApplyBoardVerdict(Game& g);

}  // namespace quindaro
