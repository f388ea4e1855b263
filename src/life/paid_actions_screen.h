#pragma once
// Paid help: popularity actions and advice from football celebrities.

#include <string>
#include <string_view>

#include "life/paid_actions.h"
#include "platform/form.h"

namespace quindaro {

class Game;

// A button's caption: what the money buys and its cost, "Ramiro Belcastro
// (3.000 €)".
std::string PriceCaption(std::string_view what, int cost);

// What the card beside the balance says before a purchase.
inline constexpr std::string_view kPaidActionsWaiting = "Aquí verás el resultado de cada cosa que pagues.";

class PaidActionsScreen : public platform::Form {
public:
    explicit PaidActionsScreen(Game& g);

    platform::Label bankBalance;      // the bank balance, live
    platform::Label Label1;  // "Dinero en el banco:"
    platform::Label Label4;  // the player's name
    platform::Label Label2;  // what the last purchase brought
    platform::ControlArray<platform::Label> Label3;            // headings
    platform::ControlArray<platform::CommandButton> Command2;  // the popularity actions
    platform::ControlArray<platform::CommandButton> Command3;  // the celebrity advisers
    platform::CommandButton Command1;                          // "Volver"

    // Opened from the private-life screen: the player and his bank.
    void ShowAccount();
    void Command1_Click();           // back to the private-life screen
    void Command2_Click(int index);  // a popularity action
    void Command3_Click(int index);  // a celebrity's advice

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    // What a purchase's rule decided: the box of a refusal, or the bank,
    // the card and the buttons still open on this visit.
    void ShowPurchase(const PaidActionBought& bought);
    void ShowOpenActions();
    Game& g_;
};

}  // namespace quindaro
