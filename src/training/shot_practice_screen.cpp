#include "training/shot_practice_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"

namespace quindaro {

ShotPracticeScreen::ShotPracticeScreen(Game& g)
    : Form(g.stage(), "Tor"), Label1(*this, "Label1"), hits(*this, "treffer"), attempts(*this, "Versuche"),
      Label21(*this, "Label21", {1, 2, 3, 4}), shotResult(*this, "ere"), Command1(*this, "Command1"),
      Image1(*this, "Image1", 2), Image9(*this, "Image9"), Image8(*this, "Image8"), powerGauge(*this, "schu"),
      Timer1(*this, "Timer1"), bar(g, powerGauge, Image8, 0),
      panel(g, bar, {hits, attempts, Label21, Image9, Image8, shotResult}), g_(g)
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
    // The counters one above the other; the bar at 2730, 5145 twips, its
    // track 6255 twips long.
    panel.layOut({.hitsLeft = 40,
                  .hitsTop = 90,
                  .attemptsLeft = 40,
                  .attemptsTop = 120,
                  .counterWidth = 140,
                  .numberOffset = 150,
                  .numberWidth = 60,
                  .shotLeft = 182,
                  .shotTop = 320,
                  .barLeft = 182,
                  .barTop = 343,
                  .optimumTop = 364,
                  .captionColour = colors::kCaption});
    // The result beside the counters, on the dark panel.
    layout::label(shotResult, 260, 104, 200, "", 14, true, colors::kWhite, 26);
    // The targets, at two places of the wall.
    Image1[0].move(300, 220, 96, 96);
    Image1[1].move(640, 380, 96, 96);
    for (int i = 0; i < 2; ++i) Image1[i].setPicture(std::string(pic::kShotTarget.file));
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
    panel.shoot();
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
    panel.reset();
    bar.reset(0, 0);
}

}  // namespace quindaro
