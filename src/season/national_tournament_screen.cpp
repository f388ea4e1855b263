#include "season/national_tournament_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "game/game.h"

namespace quindaro {

NationalTournamentScreen::NationalTournamentScreen(Game& g) : Form(g.stage(), "wm"), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void NationalTournamentScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::button(Command1, 744, 690, 260, 40, "");
}

void NationalTournamentScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void NationalTournamentScreen::Command1_Click()
{
    // The next step comes with the seasons and tournaments.
}

}  // namespace quindaro
