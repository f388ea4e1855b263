#pragma once
// The national tournament: the nation's matches of a world or continental
// cup. Rows 0 to 2 are the group, then the last sixteen, the quarter-final,
// the semi-final and the final (row 6).

#include <string>

#include "match/tournament_screen.h"

namespace quindaro {

class NationalTournamentScreen : public TournamentScreen {
public:
    explicit NationalTournamentScreen(Game& g);

    platform::Shape Shape1;    // the panel of the training box
    platform::Image Picture1;  // the nation's flag
    // The player's fitness and skill total as they stand: the training
    // screen's skills 5 and 6.
    platform::Label fitness, skillTotal;
    // The training before each match: fullTraining(0) "Sí" (full action, the
    // default) or lightTraining "No"; one of the two is selected.
    platform::ControlArray<platform::OptionButton> fullTraining;
    platform::OptionButton lightTraining;
    platform::Frame Frame1;  // groups the two options
    // Captions: (0) "Entrenamiento", (1) "¿Entrenar a máxima intensidad?",
    // (2) "Habilidades", (3) "Estado físico:", (4) "Total:", (5) "Deporte
    // Mundial"; and the "-" between the sides of the group rows (Label5),
    // rows 0 to 2.
    platform::ControlArray<platform::Label> Label4, Label5;

    // "Ir al siguiente partido": the next match onto the match screen; "Continuar":
    // the tournament is closed.
    void Command1_Click();

protected:
    void design() override;
};

// The summer after the season turnover: the nation's tournament, when the
// rules drew one (EnterNationalTournament), opens over the title screen
// with the nation's flag and the first match; otherwise the title screen
// alone.
void ShowSummer(Game& g, bool tournamentDrawn);

}  // namespace quindaro
