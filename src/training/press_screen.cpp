#include "training/press_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

const char* ResignationCaption(int rueck)
{
    return rueck == 1 ? "Renuncia a la renuncia" : "Anunciando la rencuncia de la Selección Nacional";
}

PressScreen::PressScreen(Game& g) : FramedScreen(g, "Form7"), Command1(*this, "Command1", {0})
{
    Command1.onClick = [this](int i) { Command1_Click(i); };
}

void PressScreen::design()
{
    designFrame(std::string(pic::kPressBack.file));
    layout::button(Command1[0], 60, 200, 460, 40, ResignationCaption(0));
}

void PressScreen::Form_Activate() { ShowHeader(); }

void PressScreen::Command1_Click(int index)
{
    if (index != 0) return;
    auto& match = *g_.Form2;
    match.rueck = match.rueck == 1 ? 0 : 1;
    Command1[0].setCaption(ResignationCaption(match.rueck));
}

}  // namespace quindaro
