#pragma once
// What the player does on a tournament's board and at the summer's start,
// one rule a press: the rule changes the career, and draws where the press
// needs it; the board shows what it returned.

namespace quindaro {

struct Career;
struct Rules;

// The board's button: the next match, or the tournament closed once the own
// side is out or has won it.
struct TournamentGoneOn {
    // The tournament closed: the new season's news written (and, after the
    // national tournament, the other leagues' season drawn for the title
    // page).
    bool closed = false;
    // The next match prepared, and its training charged to the trained
    // values too: the training screen shows them.
    bool trainingCharged = false;
};

// "Ir al siguiente partido" or "Continuar" on the national tournament's
// board, with the training box's choice (full action or light).
TournamentGoneOn GoOnInNationalTournament(Rules& r, bool fullTraining);
// The same on the international club cup's board, which draws nothing.
TournamentGoneOn GoOnInInterCup(Career& c, bool fullTraining);

// The summer after a season that goes on: the nation's tournament drawn
// when the season brought one (true), else the other leagues' season for
// the title page.
bool EnterNationalTournament(Rules& r);

}  // namespace quindaro
