/*
 * The casino's bet, from the typed stake to the booked cash. PlaceBet tries its refusals in a
 * fixed order (casino shut, no stake, too low, too high, more than the bank) and only a bet past
 * all of them reaches SpinRoulette. SpinRoulette draws the colour and the zero, books the stake,
 * and shuts the casino.
 */
#include "life/casino.h"

#include "game/rules.h"
#include "life/money.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/private_life.h"

namespace quindaro {

Spin SpinRoulette(Rules& r, int field, double stake)
{
    Spin spin;
    r.random.randomize();
    spin.colour = platform::roundHalfEven(r.random.next()) == 0 ? 0 : 1;
    r.random.randomize();
    // A zero in one of eight.
    spin.zero = platform::roundHalfEven(r.random.next() * 8) >= 7;
    // A zero loses the stake even when the drawn colour matches the field.
    spin.won = !spin.zero && spin.colour == field;
    BookCash(r.career, spin.won ? stake : -stake);
    // Any further PlaceBet is refused as CasinoShut from here on.
    r.career.life->casinoOpen = false;
    return spin;
}

BetOutcome PlaceBet(Rules& r, int field, std::optional<double> stake)
{
    using Refusal = BetOutcome::Refusal;
    BetOutcome bet;
    if (!r.career.life->casinoOpen) {
        bet.refusal = Refusal::CasinoShut;
    } else if (!stake) {
        bet.refusal = Refusal::NoStake;
    } else if (*stake < static_cast<double>(kLeastStake)) {
        bet.refusal = Refusal::TooLow;
    } else if (*stake > static_cast<double>(kTableLimit)) {
        bet.refusal = Refusal::TooHigh;
    } else if (r.career.money->bank < *stake) {
        bet.refusal = Refusal::TooLittleMoney;
    } else {
        bet.spin = SpinRoulette(r, field, *stake);
    }
    return bet;
}

}  // namespace quindaro
