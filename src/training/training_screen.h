#pragma once
// The weekly training screen: skills, the week's points and their
// allotment, the training run and the coach's verdict. It shows
// Career::training and sends what the player did.

#include "frame/framed_screen.h"
#include "state/training.h"
#include "training/training.h"

namespace quindaro {

// The training screen shows the week's training.
void ShowTraining(Game& g, SpinRange spins = SpinRange::Kept);

class TrainingScreen : public FramedScreen {
public:
    explicit TrainingScreen(Game& g);

    // Skills 0 shot power, 1 speed, 2 goal instinct, 3 cleverness, 4 free
    // kicks and penalties, 5 fitness, 6 total.
    platform::ControlArray<platform::Label> Label3;
    // The skills as the last training left them; they become the skills when
    // the week is played.
    platform::ControlArray<platform::Label> trainedLabels;
    platform::Label trainedHeading;  // heading over trainedLabels, shown by the training run
    // Points allotted to skills 0..4; 5 the points still free.
    platform::ControlArray<platform::Label> Label5;
    platform::ControlArray<platform::Label> conditionPointsLabel;  // (7): condition points
    platform::ControlArray<platform::Label> bonusLabel;            // (0): bonus points
    platform::Label weekPointsLabel;                               // training points of the week
    platform::Label Label4;                                        // the coach's comment
    platform::PictureBox Picture1;                                 // the coach
    // 1 hands on his head, 2 pleased with a clipboard, 3 cheering, 4 shrugging.
    platform::ImageList ImageList1;
    platform::CommandButton Command1;  // "Empezar el entrenamiento semanal"
    // Spin buttons of the points for skills 0..4, each one value with its
    // Label5; switched off with the training button when the week's training
    // is closed.
    platform::ControlArray<platform::UpDown> UpDown1;
    // "¿Te tiras en el área?": (0) "Sí", the player dives in matches; (1) "No".
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> diveOptions;
    // Fixed captions.
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::Label> Label2;

    void Command1_Click();           // the week's training run
    // The spin buttons' maxima from the allotment: 5 while points are free,
    // each button's own allotment once every point is spent.
    void SpinMaxima();
    // The controls show the training state and the skills.
    void ShowState(SpinRange spins);
    void ShowSkills();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Spin button and allotment label follow each other.
    void labelChanged(int index);
    void spinChanged(int index);  // a step of a spin button: the points allotted, the state shown
    const TrainingState& state() const;
    bool binding_ = false;
};

}  // namespace quindaro
