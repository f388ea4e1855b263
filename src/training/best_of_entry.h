#pragma once
// The career score page's best-of entry.

namespace quindaro {

class Game;

// The week's score is high enough for a new best-of entry: the page's
// button becomes available.
void EnableBestOfEntry(Game& g);

}  // namespace quindaro
