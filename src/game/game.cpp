#include "game/game.h"

#include "frame/screen_frame.h"

namespace quindaro {

// Every screen object exists from the start; each is loaded at its first use.
Game::Game(const platform::Services& services)
    : services_(services), stage_(services.host),
      start(*this), Form17(*this), sound(*this), Formstart(*this), Form10(*this)
      // league data, season store and career record
      , Form3(*this), Form4(*this), Form11(*this), saison(*this)
      // match, chance, weekly cycle, training, seasons, private life
      , Form2(*this), HZ(*this), action(*this), erg(*this), Form1(*this), Form6(*this), Form7(*this), Tor(*this),
      ferns(*this), geldpunkt(*this), national(*this), wm(*this), titel(*this), uicup(*this), Form8(*this),
      Form5(*this), depot(*this), frmcasino(*this)
{
    // The window's close button asks the quit question, as Esc does.
    stage_.onCloseRequest = [this] { AskToQuit(*this); };
}

void Game::begin() { start->show(); }

}  // namespace quindaro
