#pragma once
// Shot practice: shooting at two targets with the power bar; nothing of the
// career changes.

#include "frame/shot_panel.h"
#include "frame/shot_power_bar.h"
#include "platform/form.h"

namespace quindaro {

class Game;

class ShotPracticeScreen : public platform::Form {
public:
    explicit ShotPracticeScreen(Game& g);

    platform::Label Label1;            // "Práctica de tiro"
    platform::Label hits, attempts; // hits and attempts
    // Captions: (1) "Tiro", (2) "Óptimo", (3) attempts, (4) hits.
    platform::ControlArray<platform::Label> Label21;
    platform::Label shotResult;        // the last shot's result
    platform::CommandButton Command1;  // "Terminar la práctica"
    platform::ControlArray<platform::Image> Image1;  // the two targets
    platform::Image Image9;            // the bar's track
    ShotPowerBar::Bar Image8;          // the bar
    platform::ProgressBar powerGauge;        // the power as a number
    platform::Timer Timer1;            // the bar's tick
    ShotPowerBar bar;
    ShotPanel panel;  // the counters and the bar, counting the shots

    void Command1_Click();  // back to the main menu
    void Image1_MouseDown(int index);
    void Image1_MouseUp(int index);
    void Image1_PressLost(int index);
    void Timer1_Timer() { bar.tick(); }
    // The target is held: it takes no other press until its release.
    bool held(int index) const { return held_[index == 0 ? 0 : 1]; }

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
    bool held_[2] = {false, false};
};

}  // namespace quindaro
