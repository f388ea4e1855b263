// A random user on every screen: whatever it clicks, types or holds, the
// game never breaks, sticks or shows a broken number.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "reliability/monkey.h"

namespace {

long actionsPerSeed()
{
    if (const char* env = std::getenv("QUINDARO_MONKEY_ACTIONS")) return std::atol(env);
#ifdef QUINDARO_LONG_MONKEY
    return 25000;  // four seeds: 100 000 actions
#else
    return 4000;
#endif
}

TEST(MonkeyChecks, BrokenNumbersAreSeenInCaptions)
{
    struct Case {
        const char* caption;
        bool broken;
    };
    const Case cases[] = {
        {"nan", true},          {"-nan", true},    {"inf", true},         {"-INF €", true},
        {"Fortuna: nan", true}, {"0", false},      {"Información", false}, {"infeliz", false},
        {"Nando", false},       {"banana", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(reliability::readsAsBadNumber(c.caption), c.broken) << c.caption;
}

class MonkeyRun : public testing::TestWithParam<unsigned> {};

// Each seed begins near a season's end and lives through it into the next.
TEST_P(MonkeyRun, NothingBreaks)
{
    reliability::Monkey monkey(GetParam());
    const std::string failure = monkey.run(actionsPerSeed());
    EXPECT_EQ(failure, "") << failure;
    EXPECT_GE(monkey.seasonEnds(), 1);
    EXPECT_GE(monkey.seasonStarts(), 1);
    std::string seen;
    for (const auto& [screen, n] : monkey.screensSeen()) seen += " " + screen + ":" + std::to_string(n);
    std::printf("seed %u: games %d, seasons up to %d, season ends %d, season starts %d, screens%s\n", GetParam(),
                monkey.gamesStarted(), monkey.seasonsSeen(), monkey.seasonEnds(), monkey.seasonStarts(), seen.c_str());
    RecordProperty("games", monkey.gamesStarted());
    RecordProperty("seasons", monkey.seasonsSeen());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Values(1u, 2u, 3u, 4u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
