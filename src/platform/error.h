#pragma once
// Errors that stop the game's event: a bad index, a broken data file.

#include <stdexcept>
#include <string>

namespace platform {

// A fault in the game: caught at the top of the event dispatch, shown, and
// the program ends cleanly.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the orderly end of the program; unwinds every handler and modal
// loop up to the host, which then quits. Not an error.
class ProgramEnd {
};

}  // namespace platform
