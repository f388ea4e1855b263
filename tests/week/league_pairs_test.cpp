// The league's rounds over a whole season: where each club plays.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "week/league_pairs.h"

namespace {

// Over a season every club, the player's and the others, changes between
// home and away often: never more than three matches in a row at home or
// away, whichever row the player's club takes.
TEST(LeaguePairs, NoClubPlaysMoreThanThreeInARowAtHomeOrAway)
{
    struct Case {
        int clubs;
        int turns;  // the league's turns in a season
        int anchor;  // the player's club's season-order row
    };
    const Case cases[] = {
        {10, 4, 0}, {10, 4, 4}, {10, 4, 9},  //
        {18, 2, 0}, {18, 2, 8}, {18, 2, 17},  //
        {20, 2, 0}, {20, 2, 10}, {20, 2, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clubs) + " clubs, the player's in row " + std::to_string(c.anchor));
        const auto clubs = static_cast<std::size_t>(c.clubs);
        std::vector<int> run(clubs, 0);          // matches in a row at one venue
        std::vector<bool> atHome(clubs, false);  // that venue
        std::string tooLong;                     // the first such run of each club
        std::vector<bool> told(clubs, false);
        for (int matchday = 1; matchday <= c.turns * (c.clubs - 1); ++matchday) {
            const auto pairs = quindaro::LeagueRoundPairs(c.clubs, c.anchor, matchday);
            ASSERT_EQ(pairs.size(), clubs / 2) << "matchday " << matchday;
            for (const auto& p : pairs) {
                for (const auto& [row, home] : {std::pair{p.home, true}, std::pair{p.away, false}}) {
                    const auto r = static_cast<std::size_t>(row);
                    run[r] = (run[r] > 0 && atHome[r] == home) ? run[r] + 1 : 1;
                    atHome[r] = home;
                    if (run[r] > 3 && !told[r]) {
                        told[r] = true;
                        tooLong += "row " + std::to_string(row) + (home ? " at home" : " away") +
                                   " four times up to matchday " + std::to_string(matchday) + "; ";
                    }
                }
            }
        }
        EXPECT_EQ(tooLong, "");
    }
}

}  // namespace
