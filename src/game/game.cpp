#include "game/game.h"

namespace quindaro {

// Every screen object exists from the start; each is loaded at its first use.
Game::Game(const platform::Services& services)
    : services_(services), stage_(services.host),
      start(*this), Form17(*this), sound(*this), Formstart(*this), Form10(*this)
      // league data, season store and career record
      // match, chance, weekly cycle, training, seasons, private life
{
}

void Game::begin() { start->show(); }

}  // namespace quindaro
