#pragma once
// Paid help: popularity actions and advice from football celebrities.

#include "platform/form.h"

namespace quindaro {

class Game;

class PaidActionsScreen : public platform::Form {
public:
    explicit PaidActionsScreen(Game& g);

    platform::Label lq;      // working copy of the bank balance
    platform::Label Label1;  // "Balance de cuenta:"
    platform::Label Label4;  // the player's name
    platform::ControlArray<platform::Label> Label3;           // headings
    platform::ControlArray<platform::CommandButton> Command2;  // the popularity actions
    platform::CommandButton Command1;                          // "Fin"

    void Command1_Click();           // back to the private-life screen
    void Command2_Click(int index);  // a popularity action

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
