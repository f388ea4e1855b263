#pragma once
// The title screen at the season end: champions, cup winners, promotion and
// relegation of every league.

#include "platform/form.h"

namespace quindaro {

class Game;

class TitleScreen : public platform::Form {
public:
    explicit TitleScreen(Game& g);

    platform::CommandButton Command1;
    platform::ControlArray<platform::Image> Image1;  // the other countries' flags

    void Command1_Click();
    void Image1_Click(int index);

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
