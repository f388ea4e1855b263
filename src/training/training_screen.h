#pragma once
// The weekly training: skills, the week's points and their allotment, the
// training run and the coach's verdict.

#include <cstdint>
#include <string_view>

#include "frame/framed_screen.h"

namespace quindaro {

// Condition points of a week by the fitness: the first row whose bound the
// fitness does not pass.
struct ConditionPointsRow {
    double fitnessUpTo;
    int points;
};
inline constexpr ConditionPointsRow ConditionPointsTable[] = {
    {20, 2}, {30, 3}, {40, 4}, {50, 5}, {70, 6}, {90, 7},
};
inline constexpr int kTopConditionPoints = 8;  // fitness above 90
int ConditionPoints(double fitness);

// The fitness factor k by the points spent 0..10; more than 10 points give
// -10. The run changes fitness by Int(r * k).
inline constexpr int FitnessChangeTable[11] = {10, 8, 6, 4, 2, 1, -1, -3, -4, -6, -8};
inline constexpr int kHardestFitnessChange = -10;
int FitnessFactor(int pointsSpent);

// The coach's verdict on the gain of a training run: the first row whose
// least gain is reached.
struct TrainingVerdictRow {
    int leastGain;
    int picture;  // of ImageList1
    std::string_view comment;
    int coachRatingChange;
};
inline constexpr int kNoLeastGain = -32768;
inline constexpr TrainingVerdictRow TrainingVerdictTable[] = {
    {5, 3, "¡Así me gusta! ¡Gran entrenamiento!", +1},
    {3, 2, "Buen entrenamiento, ¡sigue así!", 0},
    {1, 4, "Mal entrenamiento, chaval.", 0},
    {kNoLeastGain, 1, "No puede ser. ¿De verdad quieres jugar en nuestro equipo?", -1},
};
const TrainingVerdictRow& TrainingVerdict(int gain);

inline constexpr std::string_view kAwaitingTraining = "¡A ver qué tal rindes en el entrenamiento!";

class TrainingScreen : public FramedScreen {
public:
    explicit TrainingScreen(Game& g);

    // Skills 0 shot power, 1 speed, 2 goal instinct, 3 cleverness, 4 free
    // kicks and penalties, 5 fitness, 6 total.
    platform::ControlArray<platform::Label> Label3;
    // The skills as the last training left them; they become the skills when
    // the week is played.
    platform::ControlArray<platform::Label> nT;
    platform::Label nTb;  // heading over nT, shown by the training run
    // Points allotted to skills 0..4; 5 the points still free.
    platform::ControlArray<platform::Label> Label5;
    platform::ControlArray<platform::Label> punkte;  // (7): condition points
    platform::ControlArray<platform::Label> bonus;   // (0): bonus points
    platform::Label train;                           // training points of the week
    platform::Label Label4;                          // the coach's comment
    platform::PictureBox Picture1;                   // the coach
    // 1 hands on his head, 2 pleased with a clipboard, 3 cheering, 4 shrugging.
    platform::ImageList ImageList1;
    platform::CommandButton Command1;  // "Empezar el entrenamiento semanal"
    // Spin buttons of the points for skills 0..4, each one value with its
    // Label5; switched off with the training button when the week's training
    // is closed.
    platform::ControlArray<platform::UpDown> UpDown1;
    // "¿Tirarse en el partido?": (0) "Sí", the player dives in matches; (1) "No".
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> schalb;
    // Fixed captions.
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::Label> Label2;

    std::int16_t efit = 0;      // fitness at the start of the career
    std::int16_t tottrain = 0;  // the week's training points as last read
    std::int16_t bonusp = 0;    // the first week's bonus points
    // Points allotted to skills 0..4 and their sum, the points spent.
    std::int16_t tschuss = 0, tschnell = 0, ttor = 0, tclever = 0, tstandart = 0;
    std::int16_t tfit = 0;
    std::int16_t dif = 0;  // gain of skills 0..4 in the last training

    void Command1_Click();           // the week's training run
    void UpDown1_Change(int index);  // a step of any spin button
    // The spin buttons' maxima from the allotment: 5 while points are free,
    // each button's own allotment once every point is spent.
    void SpinMaxima();
    // The week's points fell below the allotment: lower the allotments, last
    // skill first, until they fit, and count the points again.
    void FitAllotment();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Spin button and allotment label follow each other.
    void labelChanged(int index);
    void spinChanged(int index);
    bool binding_ = false;
};

}  // namespace quindaro
