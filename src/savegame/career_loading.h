#pragma once
// «Guardar partida» and «Cargar partida»: the running career written to a
// file, and a saved game's file read and checked whole, then taken as the
// running career.

#include <filesystem>

#include "platform/text.h"
#include "savegame/saved_game.h"

namespace quindaro {

struct Rules;

// What came of a load.
struct CareerLoaded {
    enum class Outcome {
        Loaded,       // the file's career is the running one
        Unread,       // the file could not be read
        NoSavedGame,  // the file holds no saved game
        Refused,      // a saved game the load does not take: `refusal` says why
    };
    Outcome outcome = Outcome::Loaded;
    SaveRefusal refusal;
};

// The file read and checked whole before the running career is touched;
// then the fixed pools from the default league's file, and a fresh career
// takes the file's lines (TakeSavedCareer): nothing of the career before
// stays, and no training runs.
CareerLoaded LoadSavedCareer(Rules& r, const std::filesystem::path& file);

// What came of a save.
struct CareerSaved {
    platform::WriteOutcome outcome = platform::WriteOutcome::Written;
    // Written, but what the pages showed beyond the file's lines could not
    // be kept beside it: its load shows the saved lines.
    bool pagesLost = false;
};

// The running career written to `file` whole, with what its pages show
// beyond the file's lines kept beside it (savegame/shown_pages.h). Anything
// but Written leaves the file and its page file as they were. A written
// save removes the new files that a save stopped half-way left in its
// folder.
CareerSaved SaveCareerTo(Rules& r, const std::filesystem::path& file);

}  // namespace quindaro
