#pragma once
// The player's presses, one by one: the states the player stands in. A box
// answered inside a handler is part of that handler's press, and the match
// clock's ticks and the waits are time passing, not presses.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/soak_player.h"

namespace savegame_test {

// Calls `press` after every press of `player`'s with the control pressed
// (screen and name). Takes over the player's onAction and onTimed.
inline void OnEveryPress(reliability::SoakPlayer& player, std::function<void(const std::string& control)> press)
{
    auto underWay = std::make_shared<std::vector<bool>>();  // the actions under way, innermost last
    player.onAction = [underWay](const std::string& action) {
        underWay->push_back(action != "the match clock runs" && !action.starts_with("wait"));
    };
    player.onTimed = [underWay, press = std::move(press)](const std::string& control, long) {
        const bool pressed = underWay->back();
        underWay->pop_back();
        if (underWay->empty() && pressed) press(control);
    };
}

}  // namespace savegame_test
