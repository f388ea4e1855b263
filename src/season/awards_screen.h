#pragma once
// The awards of the season.

#include "platform/form.h"

namespace quindaro {

class Game;

class AwardsScreen : public platform::Form {
public:
    explicit AwardsScreen(Game& g);


protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
