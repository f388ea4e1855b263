// Saved games from the fuzzer, met by the reader alone, some hundred a
// second: never a crash; a file that is taken means a career a player can
// meet and re-encodes the same (savegame_checks.h). The game's own load,
// its screens and the weeks after are the play fuzzer's.

#include <cstddef>
#include <cstdint>
#include <string>

#include "saved_lines.h"
#include "savegame_checks.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    return fuzzing::MutateSavedGame(data, size, maxSize, seed, fuzzing::WalkBounds);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::TakenAndChecked(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
