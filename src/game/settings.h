#pragma once
// The main window's two settings: they hold for the whole run of the
// program, through new and loaded games.

namespace quindaro {

struct Settings {
    bool soundsOff = false;      // the game's sounds are off
    double waitAfterChance = 1;  // seconds the game waits after a chance; 1 again at «Nueva partida»
};

}  // namespace quindaro
