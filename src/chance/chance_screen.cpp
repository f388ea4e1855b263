#include "chance/chance_screen.h"

#include <string>

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

ChanceScreen::ChanceScreen(Game& g)
    : Form(g.stage(), "action"), was(*this, "was"), erg(*this, "erg"), Label1(*this, "Label1", {1}),
      nT(*this, "nT", 7), Label21(*this, "Label21", 7), Image16(*this, "Image16", 12), Frame1(*this, "Frame1"),
      Check1(*this, "Check1"), Check2(*this, "Check2"), los(*this, "los", 2), konter(*this, "konter", 2),
      fall(*this, "fall", 2), fallfl(*this, "fallfl", 2), losab(*this, "losab", 2), losfo(*this, "losfo", 2),
      Command1(*this, "Command1"), g_(g)
{
    Image16.onMouseUp = [this](int i, platform::MouseButton b, int s, int x, int y) { Image16_MouseUp(i, b, s, x, y); };
    Command1.onClick = [this] { Command1_Click(); };
}

void ChanceScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kChanceBack.file));
    setBackColor(platform::Color::rgb(0, 96, 48));
    setKeyPreview(true);
    layout::label(was, 112, 40, 800, "", 20, true, layout::kWhite, 34);
    layout::label(erg, 112, 80, 800, "", 14, false, layout::kWhite, 50);
    layout::label(Label1[1], 112, 140, 60, "", 12, true, layout::kWhite);
    for (int i = 0; i <= 6; ++i) {
        layout::label(Label21[i], 40, 200 + 28 * i, 120, "", 12, true, layout::kWhite);
        layout::label(nT[i], 170, 200 + 28 * i, 50, "", 12, true, layout::kWhite);
    }
    // The goal: four zones across, three down.
    for (int i = 0; i <= 11; ++i) Image16[i].move(312 + (i % 4) * 100, 200 + (i / 4) * 84, 100, 84);
    Frame1.move(740, 200, 240, 120);
    Frame1.hide();
    Check1.move(740, 340, 240, 24);
    Check1.hide();
    Check2.move(740, 370, 240, 24);
    Check2.hide();
    for (auto* pair : {&los, &konter, &fall, &fallfl, &losab, &losfo}) {
        (*pair)[0].move(312, 480, 190, 40);
        (*pair)[1].move(522, 480, 190, 40);
        (*pair)[0].hide();
        (*pair)[1].hide();
    }
    layout::button(Command1, 412, 660, 200, 40, "Continuar");
}

void ChanceScreen::Form_Activate()
{
    g_.Form2->toran.setCaption("ningún gol");
    if (g_.Form2->Spielart == 4) g_.Form2->Spielart = 2;
}

void ChanceScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ChanceScreen::Image16_MouseUp(int, platform::MouseButton, int, int, int)
{
    // The shot is resolved by the chance itself.
}

void ChanceScreen::Command1_Click()
{
    hide();
    g_.Form2->zeitgeht = 3.0;
    g_.Form2->show();
}

}  // namespace quindaro
