#include "life/casino.h"

#include "game/game.h"
#include "life/money.h"
#include "platform/text.h"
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

}  // namespace quindaro
