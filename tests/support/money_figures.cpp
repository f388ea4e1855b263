/*
 * Plants chosen money figures in a career and reads all five figures back as text.
 */
#include "support/money_figures.h"

#include "game/career.h"
#include "game/rules.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "state/money.h"

namespace testing_support {

void PlantMoney(quindaro::Rules& r, const PlantedMoney& m)
{
    auto& money = *r.career.money;
    // Only the figures given are written; any left unset keep the career's current value.
    if (m.salary) money.salary = *m.salary;
    if (m.bank) money.bank = *m.bank;
    if (m.possessions) money.possessions = *m.possessions;
    if (m.shares) money.shares = *m.shares;
    if (m.fortune) money.fortune = *m.fortune;
    // The fortune is scored once, after every given figure is in place.
    quindaro::ScoreTheFortune(r.career);
}

MoneyFigures MoneyNow(const quindaro::Career& career)
{
    const auto& m = *career.money;
    using platform::numText;
    // The order in the braces must follow MoneyFigures' members: salary, bank, possessions,
    // shares, fortune.
    return {numText(m.salary), numText(m.bank), numText(m.possessions), numText(m.shares), numText(m.fortune)};
}

}  // namespace testing_support
