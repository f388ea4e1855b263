#pragma once
// The international club cup: three first-round matches, then the
// quarter-final, the semi-final and the final (row 5).

#include "match/tournament_screen.h"

namespace quindaro {

class InterCupScreen : public TournamentScreen {
public:
    explicit InterCupScreen(Game& g);

    // Besides the board's headings: 0..2 the "-" between the sides of rows
    // 0, 1 and 2; 35 "Entrenamiento"; 36 the paper's masthead.
    // Label1: 0 "Estado físico:", 3 "Total:", 4 "Habilidades", 5 the
    // training question.
    platform::ControlArray<platform::Label> Label1;
    // The answer to the training question: "Sí" (train with full action
    // before each match, chosen at the start) or "No".
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> fullTraining;  // (0) "Sí"
    platform::ControlArray<platform::OptionButton> lightTraining;  // (1) "No"
    platform::Label fitness;  // the player's fitness as it stands
    platform::Label skillTotal;  // his skill total as it stands
    platform::ControlArray<platform::Shape> Shape3;  // (1) round the training line
    platform::Image Image2;  // the newspaper's picture
    platform::Image trainingPanel;  // the card under the training line

    // "Ir al siguiente partido": the next match onto the match screen; "Continuar":
    // the cup is closed.
    void Command1_Click();

protected:
    void design() override;
};

// The drawn cup on its screen with the own club, its opponents and the
// first match: after the next-week button's press at matchday 0 drew it.
void ShowInterCup(Game& g);

}  // namespace quindaro
