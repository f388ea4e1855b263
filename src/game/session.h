#pragma once
// What this run of the program holds beside the career: the display's
// size at the start and whether the start-up decision ran.

#include <cstdint>
#include <optional>

namespace quindaro {

struct Session {
    std::int16_t startScreenWidth = 0;
    std::int16_t startScreenHeight = 0;
    std::optional<int> startupDone;  // empty until the start-up decision ran
};

}  // namespace quindaro
