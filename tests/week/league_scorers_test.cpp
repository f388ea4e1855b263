// The league's scorer list after a league week: the computer scorers' goals
// by chance, the player's own tally, and the ranking.

#include <gtest/gtest.h>

#include "platform/text.h"

#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/record.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"

using week_testing::RuleCareer;

namespace {

struct Scorers {
    RuleCareer t{0, 3};
    testing_support::RulesRig& rig = t.rig;
    quindaro::CareerRecordState& record = *rig.career.record;

    // Goals in load order: twelve computer scorers, then the player's
    // league tally.
    void set(const std::vector<int>& goals)
    {
        for (std::size_t i = 0; i < 12; ++i) record.scorerGoals.at(i) = goals[i];
        record.goals[0] = goals[12];
    }
    // The ranking as load-order entries.
    std::vector<int> ranking()
    {
        std::vector<int> order;
        for (int i = 0; i < 13; ++i) {
            const std::string& name = record.rankedNames.at(i);
            for (int k = 0; k < 13; ++k) {
                if (record.scorerNames.at(k) == name) order.push_back(k);
            }
        }
        return order;
    }
};

TEST(LeagueScorers, RankingHighestFirstEqualTotalsByLoadOrder)
{
    struct Case {
        const char* name;
        std::vector<int> goals;
        std::vector<int> ranking;
    } cases[] = {
        {"all level", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"only the player", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
        {"entries 0 and 1", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3}},
        {"all different", {5, 12, 1, 7, 3, 9, 0, 11, 2, 8, 4, 6, 10}, {1, 7, 12, 5, 9, 3, 11, 0, 10, 4, 8, 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scorers s;
        s.set(c.goals);
        for (int i = 0; i < 12; ++i) s.rig.random.push({week_testing::kScorerStays});
        quindaro::UpdateLeagueScorers(s.rig.rules());
        EXPECT_EQ(s.ranking(), c.ranking);
        for (int i = 0; i < 13; ++i) {
            const int entry = c.ranking[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::to_string(s.record.rankedGoals.at(i)), std::to_string(c.goals[static_cast<std::size_t>(entry)]));
        }
        EXPECT_EQ(std::to_string(s.record.scorerGoals.at(12)), std::to_string(c.goals[12]));
        EXPECT_EQ(static_cast<int>(s.record.rankedNames.size()), 13);
    }
}

TEST(LeagueScorers, ComputerScorersGoalsByTheDraws)
{
    struct Case {
        double r, u;  // u only when r is 0.6 or less
        int goals;    // added to the scorer's 4
    } cases[] = {
        {0.61, -1, 0}, {0.6, 0.99, 2},  // 0.6 itself gets the second draw
        {0.0, 0.0, 0}, {0.3, 0.238, 0}, {0.3, 0.2381, 1}, {0.3, 0.714, 1}, {0.3, 0.7143, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", u " << c.u);
        Scorers s;
        s.set({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        s.record.scorerGoals.at(1) = 0;  // as the season end leaves it
        s.rig.random.push({c.r});
        if (c.u >= 0) s.rig.random.push({c.u});
        for (int i = 1; i < 12; ++i) s.rig.random.push({week_testing::kScorerStays});
        quindaro::UpdateLeagueScorers(s.rig.rules());
        EXPECT_EQ(std::to_string(s.record.scorerGoals.at(0)), std::to_string(4 + c.goals));
        EXPECT_EQ(std::to_string(s.record.scorerGoals.at(1)), "0");
        EXPECT_EQ(s.rig.random.remaining(), 0u);
    }
}

// The league's scorer list changes in league weeks only; the player's
// entry follows his league goals of the week.
TEST(LeagueScorers, OnlyLeagueWeeksAfterMatchdayZeroCount)
{
    RuleCareer t(6, 2);
    auto& record = *t.rig.career.record;
    t.playWeek();
    t.finishWeek();  // matchday 0: no scorer draws (the rig checks the count)
    EXPECT_EQ(std::to_string(record.rankedGoals.at(0)), "0");

    t.playWeek();
    record.goals[0] = 2;
    t.finishWeek(2, 0);
    EXPECT_EQ(std::to_string(record.scorerGoals.at(12)), "2");
    EXPECT_EQ(record.rankedNames.at(0), "Nico");
    EXPECT_EQ(std::to_string(record.rankedGoals.at(0)), "2");

    // A cup week: nothing changes, not even the player's entry.
    t.playWeek();
    t.rig.career.week->kind = quindaro::MatchKind::Cup;
    record.goals[0] = 3;
    t.finishWeek(1, 0);
    EXPECT_EQ(std::to_string(record.scorerGoals.at(12)), "2");
}

}  // namespace
