// The winter break and the season's end as the week's rules open them,
// without the game: the matchday of the winter break by the league's size,
// and what a week tells the break screen. The screen that shows it:
// season_breaks_test.

#include <gtest/gtest.h>

#include "state/league.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "support/money_figures.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"

namespace {

constexpr int kAustria = 6;  // 10 clubs

TEST(SeasonBreaks, WinterBreakMatchdays)
{
    struct Case {
        int last;
        int matchday;
        bool winterBreak;
    } cases[] = {{9, 19, true}, {9, 10, false},  {9, 20, false}, {17, 18, true},
                 {17, 35, false}, {19, 20, true}, {19, 39, false}, {19, 21, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(quindaro::IsWinterBreakMatchday(c.last, c.matchday), c.winterBreak) << c.last << " " << c.matchday;
    }
}

// What a week tells the break screen, before the screen shows it: the
// break's kind, the fans' vote, the pay and the transfer news. (The rules
// link no screen: nothing can show before the screen is asked to.)
TEST(SeasonBreaks, TheWeeksNewsForTheBreakScreen)
{
    using quindaro::BreakNews;
    struct Case {
        const char* what;
        int matchday;
        bool seasonEnd;
        int fans;
        BreakNews::Break kind;
        bool fansVote;
        long long breakPay;  // at level 3, rated 30: raised to level 5
        BreakNews::Transfer transfer;
    } cases[] = {
        {"an ordinary week", 12, false, 9, BreakNews::Break::None, false, 0, BreakNews::Transfer::Interest},
        {"the winter break", 19, false, 8, BreakNews::Break::Winter, true, 30000, BreakNews::Transfer::Interest},
        {"the winter break, fans unmoved", 19, false, 7, BreakNews::Break::Winter, false, 30000,
         BreakNews::Transfer::Interest},
        {"the season's end", 36, true, 8, BreakNews::Break::SeasonEnd, true, 30000, BreakNews::Transfer::Offer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        week_testing::RuleCareer t(kAustria, 2);
        auto& career = t.rig.career;
        testing_support::PlantMoney(t.rig.rules(), {.bank = -500, .fortune = 10000.75});
        // the season's goals rated 30: league, cup and club cups count, the national team's not
        auto& record = *career.record;
        record.goals[0] = 30 - 15 - 7;
        record.goals[1] = 15;
        record.goals[2] = 7;
        record.goals[3] = 40;
        career.cycle->salaryLevel = 3;
        career.cycle->seasonGoalsRating = 10;  // the last break's
        record.fans = c.fans;
        career.week->matchday = c.matchday;
        career.league->winterBreak = c.kind != BreakNews::Break::Winter;
        t.rig.draws({0.5, 0.5, 0.5});
        const BreakNews news =
            c.seasonEnd ? quindaro::EndSeasonSmallLeague(t.rig.rules()) : quindaro::StartWinterBreak(career);
        EXPECT_EQ(news.kind, c.kind);
        EXPECT_EQ(news.fansVote, c.fansVote);
        EXPECT_EQ(news.breakPay, c.breakPay);
        EXPECT_EQ(news.transfer, c.transfer);
        EXPECT_EQ(career.money->bank, static_cast<double>(c.breakPay - 500));
        // The winter break begins and the season's end closes it; an ordinary week leaves it.
        EXPECT_EQ(career.league->winterBreak, c.kind != BreakNews::Break::SeasonEnd);
    }
}

}  // namespace
