#pragma once
// What a saved game the reader takes must hold, shared by the saved-game
// fuzzers, and their mutation: values at the player's limits where the
// file at hand keeps them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "savegame/saved_game.h"
#include "value_mutator.h"

namespace fuzzing {

// One mutation of a saved game in place, at most maxSize bytes; the new
// size. With `bounds`, the reader's own bounds of each line are tried too.
std::size_t MutateSavedGame(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                            std::vector<Limit> (*bounds)(const std::vector<std::string>& lines) = nullptr);

// The file as the reader decodes it: nothing when refused; a career taken
// is one a player can meet and re-encodes into a file taken again that
// re-encodes the same, else the fuzzer stops.
std::optional<quindaro::SavedGame> TakenAndChecked(const std::string& bytes);

}  // namespace fuzzing
