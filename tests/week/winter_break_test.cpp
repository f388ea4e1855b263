// The matchday of the winter break by the league's size, without the game.
// The break screen that the week opens there: season_breaks_test.

#include <gtest/gtest.h>

#include "week/weekly_cycle.h"

namespace {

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

}  // namespace
