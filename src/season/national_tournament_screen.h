#pragma once
// The national tournament: the nation's matches of a world or continental cup.

#include "platform/form.h"

namespace quindaro {

class Game;

class NationalTournamentScreen : public platform::Form {
public:
    explicit NationalTournamentScreen(Game& g);

    platform::CommandButton Command1;

    void Command1_Click();

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
