#include "life/money.h"

#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

void BookCash(Game& g, double amount)
{
    auto& life = *g.Form5;
    life.Label1[7].setCaption(numText(valueOf(life.Label1[7]) + amount));
    life.Label1[9].setCaption(numText(valueOf(life.Label1[9]) + amount));
}

void RecomputeFortune(Game& g)
{
    auto& life = *g.Form5;
    // In doubles: three holdings near the top of a whole number still add up.
    const double sum = static_cast<double>(floorOf(life.vakt)) + static_cast<double>(floorOf(life.Label1[8])) +
                       static_cast<double>(floorOf(life.Label1[7]));
    life.Label1[9].setCaption(numText(sum));
}

void BuyPossession(Game& g, long long price)
{
    auto& life = *g.Form5;
    const double p = static_cast<double>(price);
    life.Label1[8].setCaption(numText(valueOf(life.Label1[8]) + p));
    life.Label1[7].setCaption(numText(static_cast<double>(floorOf(life.Label1[7])) - p));
}

void TakeBackFromDepot(Game& g, const std::string& shares, const std::string& bank)
{
    auto& life = *g.Form5;
    life.vakt.setCaption(shares);
    life.Label1[7].setCaption(bank);
}

void TakeBackFromPaidActions(Game& g, const std::string& bank)
{
    auto& life = *g.Form5;
    life.Label1[7].setCaption(numText(static_cast<double>(floorInt(val(bank)))));
    RecomputeFortune(g);
}

}  // namespace quindaro
