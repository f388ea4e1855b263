#include "game/game.h"

namespace quindaro {

Game::Game(const platform::Services& services)
    : services_(services), stage_(services.host), start(*this), Form17(*this), sound(*this), Formstart(*this)
{
}

void Game::begin() { start->show(); }

}  // namespace quindaro
