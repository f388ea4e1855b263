#pragma once
// The weekly training: skills, the week's points and the training button.

#include <cstdint>

#include "frame/screen_frame.h"

namespace quindaro {

class TrainingScreen : public FramedScreen {
public:
    explicit TrainingScreen(Game& g);

    // Skills 0 shot power, 1 speed, 2 goal instinct, 3 cleverness, 4 free
    // kicks and penalties, 5 fitness, 6 total.
    platform::ControlArray<platform::Label> Label3;
    // The skills as the last training left them.
    platform::ControlArray<platform::Label> nT;
    // Points allotted to skills 0..4; 5 the points still free.
    platform::ControlArray<platform::Label> Label5;
    platform::ControlArray<platform::Label> punkte;  // (7): condition points
    platform::ControlArray<platform::Label> bonus;   // (0): bonus points
    platform::Label train;                           // training points of the week
    platform::CommandButton Command1;  // "Empezar con el entrenamiento semanal"
    // Spin buttons of the points for skills 0..4; switched off with the
    // training button when the week's training is closed.
    platform::ControlArray<platform::UpDown> UpDown1;
    // "Tirarse en el partido?": (0) "Si", the player dives in matches; (1) "No".
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> schalb;
    // Fixed captions.
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::Label> Label2;

    // Gain of skills 0..4 in the last training.
    std::int16_t dif = 0;
    // Fitness at the start of the career.
    std::int16_t efit = 0;

    void Command1_Click();  // the week's training

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace quindaro
