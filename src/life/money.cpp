/*
 * Each move writes money fields only through KeptAmount, which round-trips a figure through its
 * text and clamps it to ±kMostMoney. Each move ends by rescoring the fortune.
 */
#include "life/money.h"

#include <algorithm>
#include <cmath>

#include "game/rules.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "state/money.h"

namespace quindaro {

using platform::numText;
using platform::val;

std::string MoneyText(double amount) { return platform::shownAmount(numText(amount)) + " " + std::string(kEuro); }

std::string TooLittleMoney(std::string_view what, double price, double bank)
{
    // A bank at or below zero gets the "no money" wording instead of a figure.
    const std::string inBank = bank > 0 ? ", pero en el banco solo tienes " + MoneyText(bank) + "."
                                        : ", pero no tienes dinero en el banco.";
    return std::string(what) + " " + MoneyText(price) + inBank;
}

// The figure is kept as its text reads it back, then capped: 2e12 becomes 1e12.
double KeptAmount(double amount) { return std::clamp(val(numText(amount)), -kMostMoney, kMostMoney); }

void BookCash(Career& c, double amount)
{
    auto& m = *c.money;
    m.bank = KeptAmount(m.bank + amount);
    m.fortune = KeptAmount(m.fortune + amount);
    ScoreTheFortune(c);
}

void BookCashOnWholeEuros(Career& c, double amount)
{
    auto& m = *c.money;
    m.bank = KeptAmount(std::floor(m.bank) + amount);
    m.fortune = KeptAmount(std::floor(m.fortune) + amount);
    ScoreTheFortune(c);
}

void SetSalary(Career& c, long long weekly, long long paidNow)
{
    c.money->salary = static_cast<double>(weekly);
    BookCashOnWholeEuros(c, static_cast<double>(paidNow));
}

void RecomputeFortune(Career& c)
{
    auto& m = *c.money;
    m.fortune = KeptAmount(std::floor(m.shares) + std::floor(m.possessions) + std::floor(m.bank));
    ScoreTheFortune(c);
}

void BuyPossession(Career& c, long long price)
{
    auto& m = *c.money;
    const double p = static_cast<double>(price);
    m.possessions = KeptAmount(m.possessions + p);
    // The bank is rounded down before the price leaves it, while the possessions grow by the full
    // price.
    m.bank = KeptAmount(std::floor(m.bank) - p);
    ScoreTheFortune(c);
}

void PayForAction(Career& c, long long cost)
{
    auto& m = *c.money;
    m.bank = KeptAmount(std::floor(m.bank) - static_cast<double>(cost));
    // The fortune is rebuilt from the holdings rather than reduced by the cost.
    RecomputeFortune(c);
}

void ValueShares(Career& c, double value)
{
    c.money->shares = KeptAmount(value);
    ScoreTheFortune(c);
}

void TakeBackFromDepot(Career& c)
{
    auto& m = *c.money;
    const auto& d = *c.depot;
    m.shares = KeptAmount(d.value);
    // The depot's figures replace shares and bank outright; nothing is added.
    m.bank = KeptAmount(d.cash);
    ScoreTheFortune(c);
}

}  // namespace quindaro
