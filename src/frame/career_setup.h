#pragma once
// The career set-up screen: a new player, his nation, league and club.

#include "platform/form.h"

namespace quindaro {

class Game;

class CareerSetupScreen : public platform::Form {
public:
    explicit CareerSetupScreen(Game& g);

    platform::Label Label20;  // heading

protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
