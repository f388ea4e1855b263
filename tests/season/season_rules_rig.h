#pragma once
// The season end's marks on a career, read without the game: what the
// score page and the title screen show of an ended career (their own tests
// show it), and `count` scripted draws of one value.

#include <gtest/gtest.h>

#include <string>

#include "game/career.h"
#include "state/score.h"
#include "state/season_titles.h"
#include "support/rules_rig.h"

namespace season_testing {

// `count` scripted draws of `value`.
inline void pushDraws(testing_support::RulesRig& rig, int count, double value)
{
    for (int i = 0; i < count; ++i) rig.random.push({value});
}

// A finished career: the score page's message (with it the restart link
// as the only way on), the title screen's "Terminar", open once.
inline void ExpectCareerEndMarked(const quindaro::Career& career, const std::string& message)
{
    EXPECT_EQ(career.score->endMessage, message);
    EXPECT_TRUE(career.titles->careerEnded);
    EXPECT_TRUE(career.titles->startOpen);
}

inline void ExpectCareerGoesOnMarked(const quindaro::Career& career)
{
    EXPECT_TRUE(career.score->endMessage.empty());
    EXPECT_FALSE(career.titles->careerEnded);
}

}  // namespace season_testing

#include <optional>

#include "life/private_life.h"
#include "platform/text.h"
#include "state/money.h"

namespace season_testing {

// The career's money a case starts from: the figures given go into the
// career, and the fortune is scored as each move of the money scores it.
struct Money {
    std::optional<double> salary = std::nullopt, bank = std::nullopt, fortune = std::nullopt;
};
inline void PlantMoney(quindaro::Rules& r, const Money& m)
{
    auto& money = *r.career.money;
    if (m.salary) money.salary = *m.salary;
    if (m.bank) money.bank = *m.bank;
    if (m.fortune) money.fortune = *m.fortune;
    quindaro::ScoreTheFortune(r);
}
// A figure of the money, as the private-life screen writes it.
inline std::string salaryText(const quindaro::Career& c) { return platform::numText(c.money->salary); }
inline std::string bankText(const quindaro::Career& c) { return platform::numText(c.money->bank); }
inline std::string fortuneText(const quindaro::Career& c) { return platform::numText(c.money->fortune); }

}  // namespace season_testing
