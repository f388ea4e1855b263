#include "life/money.h"

#include <cmath>

#include "game/game.h"
#include "game/label_numbers.h"
#include "life/private_life_screen.h"
#include "platform/text.h"

namespace quindaro {

using platform::numText;
using platform::val;

std::string MoneyText(double amount) { return platform::shownAmount(numText(amount)); }

std::string TooLittleMoney(std::string_view what, double price, double bank)
{
    const std::string inBank = bank > 0 ? ", pero en el banco solo tienes " + MoneyText(bank) + "."
                                        : ", pero no tienes dinero en el banco.";
    return std::string(what) + " " + MoneyText(price) + inBank;
}

double MoneyDown(const platform::Label& l) { return std::floor(valueOf(l)); }

void BookCash(Game& g, double amount)
{
    auto& life = *g.Form5;
    life.Label1[7].setCaption(numText(valueOf(life.Label1[7]) + amount));
    life.Label1[9].setCaption(numText(valueOf(life.Label1[9]) + amount));
}

void RecomputeFortune(Game& g)
{
    auto& life = *g.Form5;
    const double sum = MoneyDown(life.vakt) + MoneyDown(life.Label1[8]) + MoneyDown(life.Label1[7]);
    life.Label1[9].setCaption(numText(sum));
}

void BuyPossession(Game& g, long long price)
{
    auto& life = *g.Form5;
    const double p = static_cast<double>(price);
    life.Label1[8].setCaption(numText(valueOf(life.Label1[8]) + p));
    life.Label1[7].setCaption(numText(MoneyDown(life.Label1[7]) - p));
}

void TakeBackFromDepot(Game& g, const std::string& shares, const std::string& bank)
{
    auto& life = *g.Form5;
    life.vakt.setCaption(shares);
    life.Label1[7].setCaption(bank);
}

}  // namespace quindaro
