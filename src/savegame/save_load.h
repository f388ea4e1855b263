#pragma once
// The main window's two entries: saving the career and loading one.

#include <string>

namespace quindaro {

class Game;

// "Guardar partida".
void SaveCareer(Game& g);
// "Cargar partida", from the main window or the set-up screen.
void LoadCareer(Game& g);

// The save dialog's proposal: the player's name with every character a
// file name cannot hold as "_", and ".kvq"; "juego.kvq" for no name.
std::string DefaultSaveName(const std::string& playerName);

}  // namespace quindaro
