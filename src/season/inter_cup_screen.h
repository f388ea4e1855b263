#pragma once
// The international club cup.

#include "platform/form.h"

namespace quindaro {

class Game;

class InterCupScreen : public platform::Form {
public:
    explicit InterCupScreen(Game& g);

    platform::CommandButton Command1;
    platform::Label spa;  // the report of the cup

    void Command1_Click();

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
