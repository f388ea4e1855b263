#pragma once
// The national tournament: the nation's matches of a world or continental
// cup. Rows 0 to 2 are the group, then the last sixteen, the quarter-final,
// the semi-final and the final (row 6).

#include "season/tournament_screen.h"

namespace quindaro {

class NationalTournamentScreen : public TournamentScreen {
public:
    explicit NationalTournamentScreen(Game& g);

    // "Siguiente partido": the next match onto the match screen; "Fin":
    // the tournament is closed.
    void Command1_Click();
};

}  // namespace quindaro
