#pragma once
// The casino's rule: one spin a week on red or black.

#include <optional>

namespace quindaro {

struct Rules;

// The smallest and the largest stake the table takes.
inline constexpr long long kLeastStake = 1;
inline constexpr long long kTableLimit = 100000;

// Where the ball came out and what the stake became.
struct Spin {
    int colour = 0;     // 0 red, 1 black
    bool zero = false;  // the bank wins every stake
    bool won = false;   // the player's colour came out: the stake is won
};

// The week's spin on `field` (0 red, 1 black) for `stake`, which the bank
// holds: a fresh draw for the colour and one for a zero; the stake is won or
// lost, and the casino shuts until next week.
Spin SpinRoulette(Rules& r, int field, double stake);

// What became of a bet: refused, or the spin it bought.
struct BetOutcome {
    enum class Refusal {
        None,            // the ball was spun
        CasinoShut,      // this week's spin has been played
        NoStake,         // nothing to stake was typed
        TooLow,          // below kLeastStake
        TooHigh,         // above kTableLimit
        TooLittleMoney,  // more than the bank holds
    };
    Refusal refusal = Refusal::None;
    Spin spin;  // when not refused
};

// The player stakes `stake` (none when he typed no number) on `field`
// (0 red, 1 black). The casino must be open, the stake within the table's
// limits and no more than the bank holds (the whole balance may go); then
// the ball is spun. A refused bet draws nothing and changes nothing.
BetOutcome PlaceBet(Rules& r, int field, std::optional<double> stake);

}  // namespace quindaro
