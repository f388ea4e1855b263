#include "life/money.h"

#include <cmath>

#include "game/game.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "state/money.h"

namespace quindaro {

using platform::numText;
using platform::val;

std::string MoneyText(double amount) { return platform::shownAmount(numText(amount)) + " " + std::string(kEuro); }

std::string TooLittleMoney(std::string_view what, double price, double bank)
{
    const std::string inBank = bank > 0 ? ", pero en el banco solo tienes " + MoneyText(bank) + "."
                                        : ", pero no tienes dinero en el banco.";
    return std::string(what) + " " + MoneyText(price) + inBank;
}

double KeptAmount(double amount) { return val(numText(amount)); }

void BookCash(Game& g, double amount)
{
    auto& m = *g.career.money;
    m.bank = KeptAmount(m.bank + amount);
    m.fortune = KeptAmount(m.fortune + amount);
    ScoreTheFortune(g);
}

void BookCashOnWholeEuros(Game& g, double amount)
{
    auto& m = *g.career.money;
    m.bank = KeptAmount(std::floor(m.bank) + amount);
    m.fortune = KeptAmount(std::floor(m.fortune) + amount);
    ScoreTheFortune(g);
}

void SetSalary(Game& g, long long weekly, long long paidNow)
{
    g.career.money->salary = static_cast<double>(weekly);
    BookCashOnWholeEuros(g, static_cast<double>(paidNow));
}

void RecomputeFortune(Game& g)
{
    auto& m = *g.career.money;
    m.fortune = KeptAmount(std::floor(m.shares) + std::floor(m.possessions) + std::floor(m.bank));
    ScoreTheFortune(g);
}

void BuyPossession(Game& g, long long price)
{
    auto& m = *g.career.money;
    const double p = static_cast<double>(price);
    m.possessions = KeptAmount(m.possessions + p);
    m.bank = KeptAmount(std::floor(m.bank) - p);
    ScoreTheFortune(g);
}

void PayForAction(Game& g, long long cost)
{
    auto& m = *g.career.money;
    m.bank = KeptAmount(std::floor(m.bank) - static_cast<double>(cost));
    RecomputeFortune(g);
}

void ValueShares(Game& g, double value)
{
    g.career.money->shares = KeptAmount(value);
    ScoreTheFortune(g);
}

void TakeBackFromDepot(Game& g)
{
    auto& m = *g.career.money;
    const auto& d = *g.career.depot;
    m.shares = KeptAmount(d.value);
    m.bank = KeptAmount(d.cash);
    ScoreTheFortune(g);
}

}  // namespace quindaro
