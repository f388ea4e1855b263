#pragma once
// What this run of the program holds beside the career: the display's
// size at the start, whether the start-up decision ran, and whether the
// other leagues' season is being drawn right now.

#include <cstdint>
#include <optional>

namespace quindaro {

struct Session {
    std::int16_t startScreenWidth = 0;
    std::int16_t startScreenHeight = 0;
    std::optional<int> startupDone;  // empty until the start-up decision ran
    bool drawingOtherLeagues = false;  // while DrawOtherLeaguesSeason runs
};

}  // namespace quindaro
