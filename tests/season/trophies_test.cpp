// A title on the score page: the count goes up by one and the points by the
// title's worth, on the whole parts of what they held.

#include <gtest/gtest.h>

#include <cstddef>

#include "state/score.h"
#include "training/career_score.h"

namespace {

TEST(Trophies, BookingCountsAndAddsPoints)
{
    struct Case {
        int count, points;
        int worth;
        int countAfter, pointsAfter;
    };
    const Case cases[] = {
        {0, 0, 80, 1, 80},
        {2, 60, 30, 3, 90},
        {1, 20, 20, 2, 40},
        {12, 400, 60, 13, 460},
    };
    quindaro::CareerScoreState score;
    constexpr auto kTopScorer = static_cast<std::size_t>(quindaro::Trophy::TopScorer);
    for (const auto& c : cases) {
        score.trophyCount[kTopScorer] = c.count;
        score.trophyPoints[kTopScorer] = c.points;
        quindaro::BookTrophy(score, quindaro::Trophy::TopScorer, c.worth);
        EXPECT_EQ(score.trophyCount[kTopScorer], c.countAfter) << c.count;
        EXPECT_EQ(score.trophyPoints[kTopScorer], c.pointsAfter) << c.points;
    }
}

}  // namespace
