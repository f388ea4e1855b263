#include "season/title_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

TitleScreen::TitleScreen(Game& g) : Form(g.stage(), "titel"), Command1(*this, "Command1"), Image1(*this, "Image1", 10), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
}

void TitleScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kTitleBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::button(Command1, 744, 690, 260, 40, "");
    for (int i = 0; i < 10; ++i) Image1[i].move(60 + 50 * i, 660, 40, 30);
}

void TitleScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void TitleScreen::Command1_Click()
{
    // The next step comes with the seasons and tournaments.
}

void TitleScreen::Image1_Click(int)
{
    // Another country's champions come with the season start.
}

}  // namespace quindaro
