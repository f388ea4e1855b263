#include "training/training_screen.h"

#include <algorithm>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

TrainingScreen::TrainingScreen(Game& g)
    : FramedScreen(g, "Form1"), Label3(*this, "Label3", 7), nT(*this, "nT", 7), Label5(*this, "Label5", 6),
      punkte(*this, "punkte", {7}), bonus(*this, "bonus", {0}), train(*this, "train"), Command1(*this, "Command1"),
      UpDown1(*this, "UpDown1", 5), Frame1(*this, "Frame1"), schalb(*this, "schalb", 2), Label1(*this, "Label1", 5), Label2(*this, "Label2", 7)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void TrainingScreen::design()
{
    designFrame(std::string(pic::kTrainingBack.file));
    layout::heading(Label1[0], 60, 180, 300, "Marcadores");
    layout::heading(Label1[4], 520, 180, 200, "Entrenamiento");
    // Skill rows top to bottom; the caption labels do not follow the rows.
    const int captionOf[7] = {0, 3, 1, 4, 2, 5, 6};
    const char* rowText[7] = {"Potencia de disparo", "Velocidad",         "Insitnto de gol", "Astucia",
                              "Tiro libre/penal",    "Condición física", "Total"};
    for (int row = 0; row < 7; ++row) {
        const int y = 220 + 32 * row;
        layout::label(Label2[captionOf[row]], 60, y, 220, rowText[row], 12, row == 6);
        layout::label(Label3[row], 290, y, 60, "0", 12, true);
        Label3[row].setAlignment(platform::Align::Right);
        layout::label(nT[row], 380, y, 60, "0", 12, false, layout::kDarkGrey);
        nT[row].setAlignment(platform::Align::Right);
        if (row < 5) {
            layout::label(Label5[row], 540, y, 40, "0", 12, true);
            Label5[row].setAlignment(platform::Align::Right);
            UpDown1[row].move(586, y, 20, 22);
        }
    }
    layout::label(Label5[5], 540, 220 + 32 * 5, 40, "0", 12, true);
    Label5[5].setAlignment(platform::Align::Right);

    layout::label(Label1[1], 660, 220, 220, "Puntos de condición");
    layout::label(punkte[7], 890, 220, 60, "0", 12, true);
    layout::label(Label1[2], 660, 252, 220, "Bonos de entrenamiento");
    layout::label(bonus[0], 890, 252, 60, "0", 12, true);
    layout::label(Label1[3], 660, 284, 220, "Puntos de entrenamiento");
    layout::label(train, 890, 284, 60, "0", 12, true);
    layout::button(Command1, 660, 460, 320, 44, "Empezar con el entrenamiento semanal");

    Frame1.move(660, 520, 320, 64);
    Frame1.setCaption("Tirarse en el partido?");
    Frame1.setFont(platform::Font{"Arial", 10, true});
    Frame1.setForeColor(layout::kNavy);
    Frame1.setTransparent(true);
    const char* answers[2] = {"Si", "No"};
    for (int i = 0; i < 2; ++i) {
        schalb[i].move(690 + 130 * i, 548, 100, 24);
        schalb[i].setCaption(answers[i]);
        schalb[i].setFont(platform::Font{"Arial", 10, true});
        schalb[i].setGroup(1);
        schalb[i].setForeColor(layout::kNavy);
        schalb[i].setTransparent(true);
    }
}

void TrainingScreen::Form_Load()
{
    // The start skills of the set-up screen become the skills.
    auto& s = *g_.Formstart;
    const std::int16_t start[7] = {s.eschuss, s.eschnell, s.etor, s.eclever, s.estandart, s.efit, s.etotal};
    for (int k = 0; k < 7; ++k) Label3[k].setCaption(numText(start[k]));
    efit = s.efit;
    // One training without points closes the first week.
    Command1_Click();
}

void TrainingScreen::Form_Activate() { ShowHeader(); }

void TrainingScreen::Command1_Click()
{
    // Skills 0..4 take their allotted points (capped at 100), fitness stays
    // within 10..100; the allotment itself comes with the training's points.
    long long total = 0;
    for (int k = 0; k < 5; ++k) {
        const long long skill = std::min<long long>(100, floorInt(val(Label3[k].caption())) +
                                                             floorInt(val(Label5[k].caption())));
        nT[k].setCaption(numText(skill));
        total += skill;
    }
    const long long fitness = std::clamp<long long>(floorInt(val(Label3[5].caption())), 10, 100);
    nT[5].setCaption(numText(fitness));
    nT[6].setCaption(numText(total + fitness));
    const long long before = floorInt(val(Label3[6].caption())) - floorInt(val(Label3[5].caption()));
    dif = static_cast<std::int16_t>(total - before);
    Command1.setEnabled(false);
    for (int k = 0; k <= 4; ++k) UpDown1[k].setEnabled(false);
}

}  // namespace quindaro
