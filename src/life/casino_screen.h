#pragma once
// The casino: one spin a week on red or black.

#include "platform/form.h"

namespace quindaro {

class Game;

class CasinoScreen : public platform::Form {
public:
    explicit CasinoScreen(Game& g);

    platform::ControlArray<platform::Image> Image1;  // (0) red, (1) black

protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
