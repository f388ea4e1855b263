#include "life/casino.h"

#include "game/game.h"
#include "life/money.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/private_life.h"

namespace quindaro {

Spin SpinRoulette(Game& g, int field, double stake)
{
    Spin spin;
    g.random().randomize();
    spin.colour = platform::roundHalfEven(g.random().next()) == 0 ? 0 : 1;
    g.random().randomize();
    // A zero in one of eight.
    spin.zero = platform::roundHalfEven(g.random().next() * 8) >= 7;
    spin.won = !spin.zero && spin.colour == field;
    BookCash(g, spin.won ? stake : -stake);
    g.career.life->casinoOpen = false;
    return spin;
}

BetOutcome PlaceBet(Game& g, int field, std::optional<double> stake)
{
    using Refusal = BetOutcome::Refusal;
    BetOutcome bet;
    if (!g.career.life->casinoOpen) {
        bet.refusal = Refusal::CasinoShut;
    } else if (!stake) {
        bet.refusal = Refusal::NoStake;
    } else if (*stake < static_cast<double>(kLeastStake)) {
        bet.refusal = Refusal::TooLow;
    } else if (*stake > static_cast<double>(kTableLimit)) {
        bet.refusal = Refusal::TooHigh;
    } else if (g.career.money->bank < *stake) {
        bet.refusal = Refusal::TooLittleMoney;
    } else {
        bet.spin = SpinRoulette(g, field, *stake);
    }
    return bet;
}

}  // namespace quindaro
