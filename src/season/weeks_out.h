#pragma once
// A week of an injury or a suspension served.

#include <string>

namespace quindaro {

class Game;

// The match's line-up status becomes status; both copies of the weeks out
// (the match screen's and the private screen's) go down by one, and at 0
// or below the player is fit again: "sano" and 0 weeks in both.
void ServeWeekOut(Game& g, const std::string& status);

}  // namespace quindaro
