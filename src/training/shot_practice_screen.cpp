#include "training/shot_practice_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

ShotPracticeScreen::ShotPracticeScreen(Game& g)
    : Form(g.stage(), "Tor"), Label1(*this, "Label1"), treffer(*this, "treffer"), Versuche(*this, "Versuche"),
      Label21(*this, "Label21", {3, 4}), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void ShotPracticeScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kShotPracticeBack.file));
    setBackColor(platform::Color::rgb(0, 96, 48));
    setKeyPreview(true);
    layout::label(Label1, 40, 30, 400, "Entrenando", 20, true, layout::kWhite, 34);
    layout::label(Label21[4], 40, 90, 140, "Marcadores", 12, true, layout::kWhite);
    layout::label(treffer, 190, 90, 60, "0", 12, true, layout::kWhite);
    layout::label(Label21[3], 40, 120, 140, "Pruebas", 12, true, layout::kWhite);
    layout::label(Versuche, 190, 120, 60, "0", 12, true, layout::kWhite);
    layout::button(Command1, 744, 690, 260, 40, "Terminando el entrenamiento");
}

void ShotPracticeScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ShotPracticeScreen::Command1_Click()
{
    g_.Form10->show();
    treffer.setCaption("0");
    Versuche.setCaption("0");
}

}  // namespace quindaro
