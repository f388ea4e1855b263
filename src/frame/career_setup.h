#pragma once
// The career set-up screen: a new player, his nation, league and club.

#include <cstdint>
#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;

class CareerSetupScreen : public platform::Form {
public:
    explicit CareerSetupScreen(Game& g);

    platform::Label Label20;  // heading
    platform::ImageList ImageList1;  // flags, by nation number

    std::int16_t landnr = 1;  // the player's nation number

    // Flag picture of nation `landnr`; none for a number outside the list.
    std::string flagPicture();

protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
