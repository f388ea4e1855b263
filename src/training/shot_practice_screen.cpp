#include "training/shot_practice_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/label_numbers.h"

namespace quindaro {

namespace {
void Count(platform::Label& counter) { counter.setCaption(std::to_string(floorOf(counter) + 1)); }
}  // namespace

ShotPracticeScreen::ShotPracticeScreen(Game& g)
    : Form(g.stage(), "Tor"), Label1(*this, "Label1"), hits(*this, "treffer"), attempts(*this, "Versuche"),
      Label21(*this, "Label21", {1, 2, 3, 4}), ere(*this, "ere"), Command1(*this, "Command1"),
      Image1(*this, "Image1", 2), Image9(*this, "Image9"), Image8(*this, "Image8"), powerGauge(*this, "schu"),
      Timer1(*this, "Timer1"), bar(g, powerGauge, Image8, 0), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Image1.onMouseDown = [this](int i, platform::MouseButton, int, int, int) { Image1_MouseDown(i); };
    Image1.onMouseUp = [this](int i, platform::MouseButton, int, int, int) { Image1_MouseUp(i); };
    Image1.onPressLost = [this](int i) { Image1_PressLost(i); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void ShotPracticeScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kShotPracticeBack.file));
    setBackColor(colors::kPitch);
    setKeyPreview(true);
    layout::label(Label1, 40, 30, 400, "Práctica de tiro", 20, true, colors::kWhite, 34);
    layout::label(Label21[4], 40, 90, 140, "Aciertos", 12, true, colors::kWhite);
    layout::label(hits, 190, 90, 60, "0", 12, true, colors::kWhite);
    layout::label(Label21[3], 40, 120, 140, "Intentos", 12, true, colors::kWhite);
    layout::label(attempts, 190, 120, 60, "0", 12, true, colors::kWhite);
    // The result beside the counters, on the dark panel.
    layout::label(ere, 260, 104, 200, "", 14, true, colors::kWhite, 26);
    // The targets, at two places of the wall.
    Image1[0].move(300, 220, 96, 96);
    Image1[1].move(640, 380, 96, 96);
    for (int i = 0; i < 2; ++i) Image1[i].setPicture(std::string(pic::kShotTarget.file));
    // The bar: 2730, 5145 twips; track 6255 twips long.
    layout::label(Label21[1], 182, 320, 100, "Tiro", 12, true, colors::kCaption);
    Image9.move(182, 343, 417, 18);
    Image9.setPicture(std::string(pic::kBarFrame.file));
    Image8.move(182, 343, 1, 18);
    Image8.setPicture(std::string(pic::kBar.file));
    layout::label(Label21[2], 182 + 3125 / 15 - 30, 364, 80, "Óptimo", 11, true, colors::kCaption);
    powerGauge.setMin(0);
    powerGauge.setMax(50);
    powerGauge.hide();
    Timer1.setInterval(100);
    Timer1.setTimerEnabled(true);
    layout::button(Command1, 744, 690, 260, 40, "Terminar la práctica");
    held_[0] = held_[1] = false;
}

void ShotPracticeScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ShotPracticeScreen::Image1_MouseDown(int index)
{
    if (held(index)) return;
    bar.press();
    // Held, the target takes no other press; the control stays enabled so
    // that its release always arrives.
    held_[index == 0 ? 0 : 1] = true;
}

void ShotPracticeScreen::Image1_MouseUp(int index)
{
    if (!held(index)) return;
    Count(attempts);
    if (bar.release()) {
        ere.setCaption("¡Acierto!");
        RequestSound(g_, 29);
        Count(hits);
    } else {
        ere.setCaption("¡Fuera!");
    }
    held_[index == 0 ? 0 : 1] = false;
}

// A box opened during the hold: no shot, and the next press holds afresh.
void ShotPracticeScreen::Image1_PressLost(int index)
{
    held_[index == 0 ? 0 : 1] = false;
    bar.cancel();
}

void ShotPracticeScreen::Command1_Click()
{
    g_.mainFrame().show();
    hits.setCaption("0");
    attempts.setCaption("0");
    bar.reset(0, 0);
}

}  // namespace quindaro
