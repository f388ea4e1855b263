#pragma once
// Between the running career and its saved record.

#include "savegame/saved_game.h"

namespace quindaro {

class Game;

// Every field the file holds, read from the game's screens and variables.
SavedGame CaptureCareer(Game& g);

// Puts a checked record into the game in file order, as loading does after
// the screens have been discarded and initialised: lists refilled, the
// fields an older generation lacks given their fixed values, and the
// fields rebuilt that follow from the file (table positions, flags,
// Champions-league points, coach's and possessions' pictures).
void StoreCareer(Game& g, const SavedGame& saved);

}  // namespace quindaro
