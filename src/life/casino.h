#pragma once
// The casino's rule: one spin a week on red or black.

namespace quindaro {

class Game;

// Where the ball came out and what the stake became.
struct Spin {
    int colour = 0;     // 0 red, 1 black
    bool zero = false;  // the bank wins every stake
    bool won = false;   // the player's colour came out: the stake is won
};

// The week's spin on `field` (0 red, 1 black) for `stake`, which the bank
// holds: a fresh draw for the colour and one for a zero; the stake is won or
// lost, and the casino shuts until next week.
Spin SpinRoulette(Game& g, int field, double stake);

}  // namespace quindaro
