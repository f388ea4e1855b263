#pragma once
// The main window's two entries: saving the career and loading one.

#include <string>

namespace quindaro {

class Game;

// "Guardar partida".
void SaveCareer(Game& g);
// "Cargar partida", from the main window or the set-up screen.
void LoadCareer(Game& g);

// After a load: the header, and every screen that is up, shown anew from
// the loaded career. A screen loaded later draws itself as it loads.
void ShowLoadedCareer(Game& g);

// The save dialog's proposal: the player's name with every character a
// file name cannot hold as "_", and ".kvq"; "partida.kvq" for no name.
std::string DefaultSaveName(const std::string& playerName);

}  // namespace quindaro
