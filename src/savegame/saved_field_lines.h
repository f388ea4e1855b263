#pragma once
// Where a .kvq file keeps each field of the record: the same walk that
// writes and reads the file counts its lines, so no caller counts its own.

#include <vector>

#include "savegame/saved_game.h"

namespace quindaro {

// Line k (from 1) of a file of the given generation holds the member or
// element of `shape` at [k - 1]; the markers' lines hold none. `shape`'s
// league size sets the blocks' lengths, and its per-club lists (the season
// order and the table) must hold an entry for each club.
std::vector<const void*> SavedFieldLines(const SavedGame& shape, int generation = 3);

}  // namespace quindaro
