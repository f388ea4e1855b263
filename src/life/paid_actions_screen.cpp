/*
 * A fixed 1024×768 form for paid help. Its design lays out the player's name, the bank balance, a
 * card for the last result and two columns of five buttons, each captioned from the rules' tables
 * by PriceCaption. A button click sends its column and index to BuyPaidAction, and ShowPurchase
 * turns the result into a message box or updated labels. ShowOpenActions enables only the buttons
 * the session still allows, and "Volver" ends the visit and returns to the private-life screen.
 */
#include "life/paid_actions_screen.h"

#include <string>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/money.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/profile.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::numText;

PaidActionsScreen::PaidActionsScreen(Game& g)
    : Form(g.stage(), "geldpunkt"), bankBalance(*this, "lq"), Label1(*this, "Label1"), Label4(*this, "Label4"),
      Label2(*this, "Label2"), Label3(*this, "Label3", 2), Command2(*this, "Command2", 5),
      Command3(*this, "Command3", 5), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this](int i) { Command2_Click(i); };
    // The button arrays pass the pressed button's index, which becomes the table index.
    Command3.onClick = [this](int i) { Command3_Click(i); };
}

std::string PriceCaption(std::string_view what, int cost)
{
    return std::string(what) + " (" + MoneyText(static_cast<double>(cost)) + ")";
}

void PaidActionsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kPaidActionsBack.file));
    setBackColor(colors::kPaper);
    // With key preview on, the form sees key presses before its buttons, so Escape reaches
    // ConfirmQuitOnEscape.
    setKeyPreview(true);
    layout::label(Label4, 40, 30, 460, "", 16, true);
    layout::label(Label1, 40, 70, 200, "Dinero en el banco:", 12, true);
    layout::label(bankBalance, 250, 70, 160, "0", 12, true);
    bankBalance.setShowsAmount(true);
    bankBalance.setAmountUnit(kEuro);
    // What the last purchase brought, on the card beside the balance.
    layout::text(Label2, 548, 24, 372, 84, std::string(kPaidActionsWaiting), platform::Font{"Arial", 10, true},
                 colors::kInk);
    Label2.setWordWrap(true);
    layout::heading(Label3[1], 40, 130, 440, "Cuidar tu imagen");
    for (int i = 0; i < 5; ++i) {
        // Buttons sit 60 pixels apart, from 180 to 420. Captions are built from the table, so a
        // cost change shows on its button.
        layout::button(Command2[i], 40, 180 + 60 * i, 440, 44, PriceCaption(PopularityActionTable[i].what, PopularityActionTable[i].cost));
        Command2[i].setFont(platform::Font{"Arial", 10, true});
    }
    layout::heading(Label3[0], 540, 130, 440, "Pedir consejo a las leyendas del fútbol");
    Label3[0].setHeight(60);  // the blanks break the heading into two lines
    for (int i = 0; i < 5; ++i) {
        // This column starts lower, at 212 with a 52-pixel step, below its two-line heading.
        layout::button(Command3[i], 540, 212 + 52 * i, 440, 40, PriceCaption(CelebrityAdviserTable[i].what, CelebrityAdviserTable[i].cost));
        Command3[i].setFont(platform::Font{"Arial", 10, true});
    }
    layout::button(Command1, 824, 690, 160, 40, "Volver");
}

void PaidActionsScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void PaidActionsScreen::ShowAccount()
{
    bankBalance.setCaption(numText(g_.career.money->bank));
    Label4.setCaption(g_.career.profile->name);
    // The buttons follow the session's purchases, so reopening the screen within a visit keeps
    // bought help disabled.
    ShowOpenActions();
}

void PaidActionsScreen::ShowOpenActions()
{
    for (int i = 0; i <= 4; ++i) {
        Command2[i].setEnabled(PaidActionOpen(g_.session, PaidHelp::Popularity, i));
        Command3[i].setEnabled(PaidActionOpen(g_.session, PaidHelp::Advice, i));
    }
}

// "Volver": the purchases are paid already; the visit ends, and the next
// one may buy each help again.
void PaidActionsScreen::Command1_Click()
{
    LeavePaidActions(g_.session);
    // The card is reset so the next visit starts without the last result.
    Label2.setCaption(std::string(kPaidActionsWaiting));
    ShowOpenActions();
    hide();
    g_.privateLifeScreen->show();
}

void PaidActionsScreen::ShowPurchase(const PaidActionBought& bought)
{
    switch (bought.outcome) {
    // A closed help does nothing, and a refusal shows its box while the balance and buttons stay
    // as they were, since nothing was paid.
    case PaidActionBought::Outcome::Closed: return;
    case PaidActionBought::Outcome::Refused: return ShowMessage(g_, bought.text, bought.title, bought.picture);
    case PaidActionBought::Outcome::Bought: break;
    }
    // The balance shows the payment, and ShowOpenActions disables the button just bought.
    bankBalance.setCaption(numText(g_.career.money->bank));
    ShowOpenActions();
    Label2.setCaption(bought.text);
    // Only advice that helped refreshes the training screen, which then shows the added points.
    if (bought.trainingGained) ShowTraining(g_);
}

void PaidActionsScreen::Command2_Click(int index) { ShowPurchase(BuyPaidAction(g_.rules(), PaidHelp::Popularity, index)); }

void PaidActionsScreen::Command3_Click(int index) { ShowPurchase(BuyPaidAction(g_.rules(), PaidHelp::Advice, index)); }

}  // namespace quindaro
