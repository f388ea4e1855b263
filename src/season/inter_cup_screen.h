#pragma once
// The international club cup: three first-round matches, then the
// quarter-final, the semi-final and the final (row 5).

#include "season/tournament_screen.h"

namespace quindaro {

class InterCupScreen : public TournamentScreen {
public:
    explicit InterCupScreen(Game& g);

    // "Siguiente partido": the next match onto the match screen; "Fin":
    // the cup is closed.
    void Command1_Click();
};

}  // namespace quindaro
