#include "season/national_tournament_screen.h"

#include "frame/field_layout.h"
#include "game/game.h"

namespace quindaro {

NationalTournamentScreen::NationalTournamentScreen(Game& g)
    : TournamentScreen(g, "wm", {"Octavos de Final", "Cuartos de Final", "Semifinal", "Final"}),
      Picture1(*this, "Picture1"), fit(*this, "fit"), tot(*this, "tot"), eins(*this, "eins", {0}), ein(*this, "ein"),
      Frame1(*this, "Frame1"), Label4(*this, "Label4", 5)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void NationalTournamentScreen::design()
{
    using layout::kCaptionBlue;
    using layout::kDarkGrey;
    using layout::kNavy;
    TournamentScreen::design();

    // The flag beside the nation.
    Picture1.move(30, 106, 40, 30);
    Picture1.setStretch(true);
    nation.move(80, 104, 290, 34);

    // The training before each match, under the rows.
    Frame1.move(400, 448, 600, 88);
    Frame1.setCaption("Entrenamiento");
    Frame1.setFont(platform::Font{"Arial", 10, true});
    Frame1.setForeColor(kDarkGrey);
    Frame1.setTransparent(false);
    layout::label(Label4[0], 414, 472, 250, "Ejercitar con acción completa?", 11, true, kDarkGrey);
    eins[0].move(676, 470, 70, 24);
    eins[0].setCaption("Si");
    eins[0].setTransparent(true);
    eins[0].setValue(true);
    ein.move(756, 470, 70, 24);
    ein.setCaption("No");
    ein.setTransparent(true);
    layout::label(Label4[1], 414, 504, 80, "Valores", 11, true, kDarkGrey);
    layout::label(Label4[2], 510, 504, 140, "condición física:", 11, false, kDarkGrey);
    layout::label(fit, 650, 504, 50, "0", 11, true, kNavy);
    layout::label(Label4[3], 740, 504, 60, "Total:", 11, false, kDarkGrey);
    layout::label(tot, 800, 504, 60, "0", 11, true, kNavy);

    // The newspaper under its title.
    layout::label(Label4[4], 30, 560, 400, "World Sport", 14, true, kCaptionBlue, 24);
    ueber.move(30, 588, 900, 40);
    spa.move(30, 630, 900, 40);
}

void NationalTournamentScreen::Command1_Click()
{
    if (Command1.caption() == "Fin") {
        CloseNationalTournament();
    } else {
        PrepareTournamentMatch();
    }
}

}  // namespace quindaro
