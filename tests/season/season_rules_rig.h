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
    quindaro::ScoreTheFortune(r.career);
}
// A figure of the money, as the private-life screen writes it.
inline std::string salaryText(const quindaro::Career& c) { return platform::numText(c.money->salary); }
inline std::string bankText(const quindaro::Career& c) { return platform::numText(c.money->bank); }
inline std::string fortuneText(const quindaro::Career& c) { return platform::numText(c.money->fortune); }

}  // namespace season_testing

#include "season/relegation.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "training/skills.h"

namespace season_testing {

// The draws of the player's league turning over after the titles: each
// relegated club's promoted club (the first of its range), each club's
// strength unchanged, and a player of 33 or more playing on.
inline void PushLeagueTurnoverDraws(testing_support::RulesRig& rig)
{
    const quindaro::Career& c = rig.career;
    if (const auto offset = quindaro::RelegationSlots(c.league->country)) {
        for (int m = 0; m <= *offset; ++m) rig.random.push({0.0});
    }
    for (int i = 0; i <= c.world->lastClubRow; ++i) rig.random.push({0.5});
    if (c.profile->age.value_or(0) + 1 > 32) rig.random.push({0.0});
}

// The season end's draws: the player of the year from the five best
// scorers (entry `scorer`) unless he earned it, each cup winner the season
// left open (the first club of its pool that is not the player's), then
// the league's turnover.
inline void PushSeasonEndDraws(testing_support::RulesRig& rig, int scorer = 0)
{
    const quindaro::Career& c = rig.career;
    const auto& titles = *c.titles;
    const std::string& club = c.profile->club;
    long long goals = 0;
    for (int k = 0; k <= 3; ++k) goals += platform::floorInt(platform::val(std::to_string(c.record->goals[k])));
    if (goals <= 30 || quindaro::SkillOf(rig.career, quindaro::Skill::Total) <= 410) rig.random.push({scorer / 4.0});
    const quindaro::EuropeanRun european = c.runs->european;
    if (european != quindaro::EuropeanRun::ChampionsLeague && titles.championsLeague.empty()) rig.random.push({0.0});
    if (european != quindaro::EuropeanRun::UefaCup && titles.uefaCup.empty()) rig.random.push({0.0});
    if (c.runs->cup != quindaro::CupRun::StillIn && titles.cupWinner.empty()) {
        int k = 0;
        while (c.league->cupClubs.at(static_cast<std::size_t>(k)) == club) ++k;
        rig.random.push({k / 16.0});
    }
    PushLeagueTurnoverDraws(rig);
}

}  // namespace season_testing
