#include "life/casino_screen.h"

#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

CasinoScreen::CasinoScreen(Game& g) : Form(g.stage(), "frmcasino"), Image1(*this, "Image1", 2), g_(g) {}

void CasinoScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kCasinoBack.file));
    setBackColor(platform::Color::rgb(0, 64, 0));
    Image1[0].move(300, 300, 180, 180);
    Image1[1].move(544, 300, 180, 180);
}

}  // namespace quindaro
