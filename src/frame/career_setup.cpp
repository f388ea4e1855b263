#include "frame/career_setup.h"

#include "game/game.h"

namespace quindaro {

CareerSetupScreen::CareerSetupScreen(Game& g) : Form(g.stage(), "Formstart"), Label20(*this, "Label20"), g_(g) {}

void CareerSetupScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(platform::Color::rgb(18, 74, 38));
    Label20.move(0, 340, 1024, 60);
    Label20.setCaption("Nueva carrera");
    Label20.setFont(platform::Font{"Arial", 27.75, true});
    Label20.setForeColor(platform::colors::kWhite);
    Label20.setTransparent(true);
    Label20.setAlignment(platform::Align::Center);
}

}  // namespace quindaro
