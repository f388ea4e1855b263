#include "season/awards_screen.h"

#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

AwardsScreen::AwardsScreen(Game& g) : Form(g.stage(), "Form8"), g_(g) {}

void AwardsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kAwardsBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
}

}  // namespace quindaro
