// What the season screen shows of a league its rules loaded: the table's
// rows as the league has clubs, and nothing of the next match the loader
// does not write.

#include <gtest/gtest.h>

#include <string>

#include "career/league.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "state/profile.h"
#include "state/record.h"

using career_testing::LeagueRig;

namespace {

TEST(LeagueShown, ALeagueLoadedLeavesTheSeasonScreenAlone)
{
    LeagueRig r;
    auto& g = r.g();
    auto& s = *g.seasonScreen;
    quindaro::LoadLeague(g.rules(), "Alemania");
    EXPECT_EQ(s.Label1[4].caption(), "");
}

// A later season's league and a move abroad: the table numbers every club.
TEST(LeagueShown, TheTableListsEveryClubOfTheLeagueLoaded)
{
    struct Case {
        const char* from;  // "": the league loaded in a later season, no move
        const char* to;
        int n;
    } cases[] = {{"", "Inglaterra", 19}, {"Alemania", "Austria", 9}, {"Austria", "Inglaterra", 19}, {"Holanda", "España", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        LeagueRig r;
        auto& g = r.g();
        if (*c.from) {
            quindaro::LoadWorldLeagues(g.rules());
            quindaro::LoadLeague(g.rules(), c.from);
        }
        g.career.profile->name = "Tomás Ferro";
        g.career.record->season = 2;
        if (*c.from) {
            quindaro::ReloadLeague(g.rules(), c.to);
        } else {
            quindaro::LoadLeague(g.rules(), c.to);
        }
        auto& s = *g.seasonScreen;
        s.ShowTable();
        ASSERT_EQ(s.List5.listCount(), c.n + 1);
        EXPECT_EQ(s.List5.list(0), "1");
        EXPECT_EQ(s.List5.list(c.n), std::to_string(c.n + 1));
    }
}

}  // namespace
