#include "season/awards_screen.h"

#include "game/game.h"

namespace quindaro {

AwardsScreen::AwardsScreen(Game& g) : Form(g.stage(), "Form8"), g_(g) {}

void AwardsScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(platform::Color::rgb(224, 224, 224));
}

}  // namespace quindaro
