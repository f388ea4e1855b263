#include "life/money.h"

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
    const std::string inBank = bank > 0 ? ", pero en el banco solo tienes " + MoneyText(bank) + "."
                                        : ", pero no tienes dinero en el banco.";
    return std::string(what) + " " + MoneyText(price) + inBank;
}

double KeptAmount(double amount) { return val(numText(amount)); }

void BookCash(Rules& r, double amount)
{
    auto& m = *r.career.money;
    m.bank = KeptAmount(m.bank + amount);
    m.fortune = KeptAmount(m.fortune + amount);
    ScoreTheFortune(r);
}

void BookCashOnWholeEuros(Rules& r, double amount)
{
    auto& m = *r.career.money;
    m.bank = KeptAmount(std::floor(m.bank) + amount);
    m.fortune = KeptAmount(std::floor(m.fortune) + amount);
    ScoreTheFortune(r);
}

void SetSalary(Rules& r, long long weekly, long long paidNow)
{
    r.career.money->salary = static_cast<double>(weekly);
    BookCashOnWholeEuros(r, static_cast<double>(paidNow));
}

void RecomputeFortune(Rules& r)
{
    auto& m = *r.career.money;
    m.fortune = KeptAmount(std::floor(m.shares) + std::floor(m.possessions) + std::floor(m.bank));
    ScoreTheFortune(r);
}

void BuyPossession(Rules& r, long long price)
{
    auto& m = *r.career.money;
    const double p = static_cast<double>(price);
    m.possessions = KeptAmount(m.possessions + p);
    m.bank = KeptAmount(std::floor(m.bank) - p);
    ScoreTheFortune(r);
}

void PayForAction(Rules& r, long long cost)
{
    auto& m = *r.career.money;
    m.bank = KeptAmount(std::floor(m.bank) - static_cast<double>(cost));
    RecomputeFortune(r);
}

void ValueShares(Rules& r, double value)
{
    r.career.money->shares = KeptAmount(value);
    ScoreTheFortune(r);
}

void TakeBackFromDepot(Rules& r)
{
    auto& m = *r.career.money;
    const auto& d = *r.career.depot;
    m.shares = KeptAmount(d.value);
    m.bank = KeptAmount(d.cash);
    ScoreTheFortune(r);
}

}  // namespace quindaro
