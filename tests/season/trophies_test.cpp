// A title on the score page: the count goes up by one and the points by the
// title's worth, on the whole parts of what the labels held.

#include <gtest/gtest.h>

#include "season/season_turnover.h"
#include "support/game_rig.h"
#include "training/career_score_screen.h"

namespace {

TEST(Trophies, BookingCountsAndAddsPoints)
{
    struct Case {
        const char *count, *points;
        int worth;
        const char *countAfter, *pointsAfter;
    };
    const Case cases[] = {
        {"0", "0", 80, "1", "80"},
        {"2", "60", 30, "3", "90"},
        {"1.9", "20.5", 20, "2", "40"},  // whole parts only
        {"-1.5", "", 25, "-1", "25"},    // floor, and an empty label reads 0
    };
    testing_support::GameRig rig;
    auto& pair = rig.g().Form6->konig;
    for (const auto& c : cases) {
        pair[1].setCaption(c.count);
        pair[0].setCaption(c.points);
        quindaro::BookTrophy(pair, c.worth);
        EXPECT_EQ(pair[1].caption(), c.countAfter) << c.count;
        EXPECT_EQ(pair[0].caption(), c.pointsAfter) << c.points;
    }
}

}  // namespace
