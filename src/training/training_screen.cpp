// The training screen's look, its first load, how it shows the week's
// training and the binding of each spin button to its allotment.

#include "training/training_screen.h"

#include <algorithm>
#include <string>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/player.h"
#include "state/training.h"
#include "training/skills.h"

namespace quindaro {

using platform::numText;

// Each control is bound to its named form control, some with a count or index list. The handlers
// below route clicks and changes into the training state.
TrainingScreen::TrainingScreen(Game& g)
    : FramedScreen(g, "Form1"), Label3(*this, "Label3", 7), trainedLabels(*this, "nT", 7), trainedHeading(*this, "nTb"),
      Label5(*this, "Label5", 6), conditionPointsLabel(*this, "punkte", {7}), bonusLabel(*this, "bonus", {0}), weekPointsLabel(*this, "train"),
      Label4(*this, "Label4"), Picture1(*this, "Picture1"), ImageList1(*this, "ImageList1"), Command1(*this, "Command1"),
      UpDown1(*this, "UpDown1", 5), Frame1(*this, "Frame1"), diveOptions(*this, "schalb", 2), Label1(*this, "Label1", 6),
      Label2(*this, "Label2", 7)
{
    Command1.onClick = [this] { Command1_Click(); };
    UpDown1.onChange = [this](int i) { spinChanged(i); };
    Label5.onChange = [this](int i) { labelChanged(i); };
    // Option 0 ("Sí") answers yes to diving and option 1 answers no.
    diveOptions.onClick = [this](int i) { AnswerDive(*g_.career.training, i == 0); };
}

// Every handler reads through career.training, so that state must exist before the screen shows or
// reacts.
const TrainingState& TrainingScreen::state() const { return *g_.career.training; }

void ShowTraining(Game& g, SpinRange spins) { g.trainingScreen->ShowState(spins); }

// Redraws every control from the TrainingState and the player's skills. The spins argument decides
// the spin maxima: Kept leaves them, Fresh sets all five to 5, and Counted derives them from the
// allotment.
void TrainingScreen::ShowState(SpinRange spins)
{
    const TrainingState& t = state();
    ShowSkills();
    trainedHeading.setVisible(t.trainedShown);
    for (int i = 0; i < kSkillCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        trainedLabels[i].setCaption(numText(t.trainedValue(SkillAt(i))));
        trainedLabels[i].setVisible(t.trainedRowShown[k]);
    }
    // Each spin button follows its allotment's caption.
    for (int i = 0; i < kTrainableSkills; ++i) Label5[i].setCaption(numText(t.allotted[static_cast<std::size_t>(i)]));
    // Index 5 of the allotment labels holds the free points rather than a skill.
    Label5[5].setCaption(numText(t.freePoints));
    conditionPointsLabel[7].setCaption(numText(t.conditionPoints));
    bonusLabel[0].setCaption(numText(t.bonusPoints));
    weekPointsLabel.setCaption(numText(t.weekPoints));
    Label4.setCaption(t.coachComment);
    // The picture is chosen from the current gain even before any run, and stays hidden until
    // coachShown is set.
    Picture1.setPicture(ImageList1.picture(TrainingVerdict(t.gain).picture));
    Picture1.setVisible(t.coachShown);
    Command1.setEnabled(t.open);
    // Each spin button follows its own allotmentOpen flag, which the recount reopens while points
    // remain free.
    for (int i = 0; i < kTrainableSkills; ++i) UpDown1[i].setEnabled(t.allotmentOpen[static_cast<std::size_t>(i)]);
    diveOptions[0].setValue(t.dive == TrainingState::Dive::Yes);
    diveOptions[1].setValue(t.dive == TrainingState::Dive::No);
    switch (spins) {
    case SpinRange::Kept: break;
    case SpinRange::Fresh:
        for (int i = 0; i < kTrainableSkills; ++i) UpDown1[i].setMax(5);
        break;
    case SpinRange::Counted: SpinMaxima(); break;
    }
}

// Places every control. Skill rows sit 32 pixels apart from y 220, so the total row (row 6) lands
// at 412.
void TrainingScreen::design()
{
    designFrame(std::string(pic::kTrainingBack.file));
    for (const auto& spec : pic::kTrainingCoach) ImageList1.add(std::string(spec.file));

    layout::heading(Label1[0], 60, 176, 200, "Habilidades");
    layout::label(trainedHeading, 196, 188, 236, "Tras entrenar", 9, true, colors::kText, 18);
    trainedHeading.setAlignment(platform::Align::Right);  // ends over its column
    trainedHeading.hide();
    layout::heading(Label1[4], 448, 178, 160, "Entrenamiento");
    Label1[4].setFont(platform::Font{"Arial", 16, true});
    Label1[4].setAlignment(platform::Align::Right);
    // Skill rows top to bottom; the caption labels do not follow the rows.
    const int captionOf[7] = {0, 3, 1, 4, 2, 5, 6};
    const char* rowText[7] = {"Potencia de disparo", "Velocidad",         "Instinto de gol", "Astucia",
                              "Tiro libre/penalti",    "Estado físico", "Total"};
    for (int row = 0; row < 7; ++row) {
        const int y = 220 + 32 * row;
        layout::label(Label2[captionOf[row]], 60, y, 220, rowText[row], 12, row == 6);
        layout::label(Label3[row], 290, y, 60, "0", 12, true);
        Label3[row].setAlignment(platform::Align::Right);
        layout::label(trainedLabels[row], 380, y, 60, "0", 12, false, colors::kText);
        trainedLabels[row].setAlignment(platform::Align::Right);
        trainedLabels[row].hide();
        // Only the five trainable rows get an allotment label and spin button; fitness and total
        // take no points.
        if (row < 5) {
            layout::label(Label5[row], 540, y, 40, "0", 12, true);
            Label5[row].setAlignment(platform::Align::Right);
            UpDown1[row].move(586, y, 20, 22);
            UpDown1[row].setMin(0);
            UpDown1[row].setMax(5);
        }
    }
    // The free-points label sits on the fitness row, at y 380.
    layout::label(Label5[5], 540, 220 + 32 * 5, 40, "0", 12, true);
    Label5[5].setAlignment(platform::Align::Right);

    layout::heading(Label1[5], 660, 178, 320, "Puntos de la semana");
    Label1[5].setFont(platform::Font{"Arial", 16, true});
    layout::label(Label1[1], 660, 220, 220, "Por estado físico");
    layout::label(conditionPointsLabel[7], 890, 220, 60, "0", 12, true);
    layout::label(Label1[2], 660, 252, 220, "Bonificaciones");
    layout::label(bonusLabel[0], 890, 252, 60, "0", 12, true);
    layout::label(Label1[3], 660, 284, 220, "Puntos de entrenamiento");
    layout::label(weekPointsLabel, 890, 284, 60, "0", 12, true);
    layout::button(Command1, 660, 334, 320, 44, "Empezar el entrenamiento semanal");

    // The coach and his word, in the speech bubble beside him.
    Picture1.move(660, 410, pic::kTrainingCoach[0].width, pic::kTrainingCoach[0].height);
    Picture1.hide();
    layout::text(Label4, 804, 416, 176, 112, std::string(kAwaitingTraining), platform::Font{"Arial", 11, true},
                 colors::kInk);
    Label4.setWordWrap(true);

    Frame1.move(660, 556, 320, 64);
    Frame1.setCaption("¿Te tiras en el área?");
    Frame1.setFont(platform::Font{"Arial", 10, true});
    Frame1.setForeColor(colors::kInk);
    Frame1.setTransparent(true);
    const char* answers[2] = {"Sí", "No"};
    for (int i = 0; i < 2; ++i) {
        diveOptions[i].move(690 + 130 * i, 584, 100, 24);
        diveOptions[i].setCaption(answers[i]);
        diveOptions[i].setFont(platform::Font{"Arial", 10, true});
        // Both answers share group 1, so they act as one choice.
        diveOptions[i].setGroup(1);
        diveOptions[i].setForeColor(colors::kInk);
        diveOptions[i].setTransparent(true);
    }
}

// The spin buttons as the counted allotment leaves them, as after a click.
void TrainingScreen::Form_Load() { ShowState(SpinRange::Counted); }

// Refreshes the header and state on every activation without recomputing the spin maxima.
void TrainingScreen::Form_Activate()
{
    ShowHeader();
    ShowState(SpinRange::Kept);
}

// Reads the player's current skills into the seven skill rows, in SkillAt order.
void TrainingScreen::ShowSkills()
{
    const PlayerState& player = *g_.career.player;
    for (int i = 0; i < kSkillCount; ++i) Label3[i].setCaption(numText(player.skill(SkillAt(i))));
}

// Hands the run to RunTraining with the game rules and redraws with the maxima kept, since the run
// closes the allotment.
void TrainingScreen::Command1_Click()
{
    RunTraining(g_.rules());
    ShowState(SpinRange::Kept);
}

// Calls AllPointsSpent for the same every-point-spent test as the other maxima routine.
void TrainingScreen::SpinMaxima()
{
    const TrainingState& t = state();
    // Every point spent: no allotment may rise until one is lowered.
    const bool allSpent = AllPointsSpent(t);
    for (int i = 0; i < kTrainableSkills; ++i) UpDown1[i].setMax(allSpent ? t.allotted[static_cast<std::size_t>(i)] : 5);
}

// Only skill labels 0 to 4 have a spin button. binding_ stops setValue from re-entering
// spinChanged and allotting again.
void TrainingScreen::labelChanged(int index)
{
    if (index > 4 || binding_) return;
    binding_ = true;
    UpDown1[index].setValue(state().allotted[static_cast<std::size_t>(index)]);
    binding_ = false;
}

// binding_ blocks the caption change from echoing back through labelChanged. It is cleared before
// ShowState, so the redraw's captions can resync each spin value with the allotment.
void TrainingScreen::spinChanged(int index)
{
    if (binding_) return;
    binding_ = true;
    AllotPoints(*g_.career.training, index, UpDown1[index].value());
    Label5[index].setCaption(numText(UpDown1[index].value()));
    binding_ = false;
    ShowState(SpinRange::Counted);
}

}  // namespace quindaro
