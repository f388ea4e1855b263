#include "season/inter_cup_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "game/game.h"

namespace quindaro {

InterCupScreen::InterCupScreen(Game& g) : Form(g.stage(), "uicup"), Command1(*this, "Command1"), spa(*this, "spa"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void InterCupScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::button(Command1, 744, 690, 260, 40, "");
    layout::label(spa, 60, 120, 900, "", 12, false, layout::kNavy, 400);
}

void InterCupScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void InterCupScreen::Command1_Click()
{
    // The next step comes with the seasons and tournaments.
}

}  // namespace quindaro
