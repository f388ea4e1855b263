/*
 * Builds the paid-help form, with a name label, the balance label lq, two headings, five action
 * buttons and an end button, placed by design on a 1024 by 768 picture. The end button copies lq's
 * caption back into Form5 before showing that screen.
 */
#include "training/paid_actions_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

// The counts 2 and 5 give the control arrays the sizes that design indexes: Label3[0..1] and
// Command2[0..4].
PaidActionsScreen::PaidActionsScreen(Game& g)
    : Form(g.stage(), "geldpunkt"), lq(*this, "lq"), Label1(*this, "Label1"), Label4(*this, "Label4"),
      Label3(*this, "Label3", 2), Command2(*this, "Command2", 5), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this](int i) { Command2_Click(i); };
}

void PaidActionsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kPaidActionsBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::label(Label4, 40, 30, 400, "", 16, true);
    layout::label(Label1, 40, 70, 200, "Balance de cuenta:", 12, true);
    layout::label(lq, 250, 70, 120, "0", 12, true);
    layout::heading(Label3[1], 40, 130, 440, "Aumentando popularidad");
    for (int i = 0; i < 5; ++i) layout::button(Command2[i], 40, 180 + 60 * i, 440, 44, "");
    layout::heading(Label3[0], 540, 130, 440, "Buscando consejos de celebridades        del fútbol");
    // The default heading height holds one line, so without this the second line of the wrapped
    // caption would be cut off.
    Label3[0].setHeight(60);  // the blanks break the heading into two lines
    layout::button(Command1, 824, 690, 160, 40, "Fin");
}

void PaidActionsScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void PaidActionsScreen::Command1_Click()
{
    // The balance goes back as text: whatever lq shows becomes Form5's Label1[7], and this is set
    // before Form5 is shown.
    g_.Form5->Label1[7].setCaption(lq.caption());
    g_.Form5->show();
}

void PaidActionsScreen::Command2_Click(int)
{
    // The actions and their prices come with the paid help.
}

}  // namespace quindaro
