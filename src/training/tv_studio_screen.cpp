/*
 * Sets up the full-screen television studio form: a headline label, a question label, two answer
 * buttons with empty captions, a leave button and image 5. Clicks and mouse-ups on these controls
 * are routed to member handlers. Of the buttons, only the leave button acts, by hiding the form,
 * and key presses go to the quit confirmation on Escape.
 */
#include "training/tv_studio_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

TvStudioScreen::TvStudioScreen(Game& g)
    : Form(g.stage(), "ferns"), Label1(*this, "Label1"), Label2(*this, "Label2"), Command1(*this, "Command1", 3), Image1(*this, "Image1", {5}), g_(g)
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Image1.onMouseUp = [this](int i, platform::MouseButton b, int s, int x, int y) { Image1_MouseUp(i, b, s, x, y); };
}

void TvStudioScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kStudioBack.file));
    setBackColor(platform::Color::rgb(0, 32, 96));
    // Key preview lets the form see key presses before its controls do, so Escape reaches
    // Form_KeyPress.
    setKeyPreview(true);
    Image1[5].move(700, 160, 260, 360);
    layout::label(Label1, 60, 160, 560, "", 16, true, layout::kWhite, 60);
    Label1.setWordWrap(true);
    layout::label(Label2, 60, 240, 560, "", 14, false, layout::kWhite, 200);
    Label2.setWordWrap(true);
    layout::button(Command1[0], 60, 560, 560, 40, "");
    layout::button(Command1[1], 60, 610, 560, 40, "");
    layout::button(Command1[2], 744, 690, 260, 40, "Regresar");
}

void TvStudioScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void TvStudioScreen::frage()
{
    // The questions come with the studio's interview.
}

void TvStudioScreen::Command1_Click(int index)
{
    // Buttons 0 and 1 do nothing here.
    if (index == 2) hide();
}

void TvStudioScreen::Image1_MouseUp(int, platform::MouseButton, int, int, int)
{
    // The shooting wall resolves its shots here.
}

}  // namespace quindaro
