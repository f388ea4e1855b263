#include <gtest/gtest.h>

#include <tuple>

#include "platform/text.h"

#include "career/league.h"
#include "career/league_files.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/world.h"
#include "top/career_setup.h"

using career_testing::LeagueRig;

namespace {

// A running career in its second season in `country`, with the world table read.
void secondSeasonIn(quindaro::Game& g, const std::string& country)
{
    quindaro::LoadWorldLeagues(g.rules());
    quindaro::LoadLeague(g.rules(), country);
    g.career.profile->name = "Tomás Ferro";
    g.career.record->season = 2;
}

}  // namespace

TEST(ReloadLeague, MoveAbroadTakesTheWorldRecord)
{
    struct Case {
        const char* from;
        const char* to;
        int country;
        int n;
    } cases[] = {{"Alemania", "Austria", 6, 9}, {"Austria", "Inglaterra", 1, 19}, {"Holanda", "España", 3, 19}};
    for (const auto& c : cases) {
        LeagueRig r;
        auto& g = r.g();
        secondSeasonIn(g, c.from);
        // the season start promoted a club and changed strengths in the record
        auto& record = g.career.world->leagues[std::size_t(c.country)];
        record.teams[3] = "Ascendido FC";
        record.strengths[3] = 7;
        record.strengths[c.n + 1] = -4;
        const auto file = quindaro::ReadLeagueFile(g.rules(), quindaro::kLeagueCountries[std::size_t(c.country)].leagueFile);
        const int pointsBefore = static_cast<int>(g.career.leagueTable->points.size());

        quindaro::ReloadLeague(g.rules(), c.to);
        auto& s = *g.seasonScreen;
        EXPECT_EQ(g.career.world->lastClubRow, c.n) << c.to;
        const auto& table = *g.career.leagueTable;
        for (const auto size : {table.byStrength.names.size(), table.byStrength.strengths.size(),
                                table.seasonOrder.names.size(), table.seasonOrder.strengths.size()}) {
            EXPECT_EQ(static_cast<int>(size), c.n + 1) << c.to;
        }
        EXPECT_EQ(static_cast<int>(table.tableClubs.size()), c.n + 1) << c.to;
        EXPECT_EQ(static_cast<int>(table.tablePoints.size()), c.n + 1) << c.to;
        EXPECT_EQ(table.byStrength.names.at(3), "Ascendido FC") << c.to;
        EXPECT_EQ(table.byStrength.strengths.at(3), 7) << c.to;
        EXPECT_EQ(table.seasonOrder.names.at(c.n - 3), "Ascendido FC") << c.to;
        EXPECT_EQ(table.seasonOrder.strengths.at(c.n - 3), 7) << c.to;
        ASSERT_EQ(static_cast<int>(g.career.league->cupClubs.size()), 45) << c.to;
        EXPECT_EQ(g.career.league->cupStrengths.at(c.n + 1), -4) << c.to;
        for (int i = 0; i < 30; ++i) EXPECT_EQ(g.career.league->cupClubs.at(i), record.teams[std::size_t(i)]) << c.to << " " << i;
        for (int i = 30; i < 45; ++i) {
            EXPECT_EQ(g.career.league->cupClubs.at(i), file.names[std::size_t(i)]) << c.to << " " << i;
            EXPECT_EQ(g.career.league->cupStrengths.at(i), file.strengths[std::size_t(i)]) << c.to << " " << i;
        }
        s.ShowTable();
        ASSERT_EQ(s.List5.listCount(), c.n + 1) << c.to;
        EXPECT_EQ(s.List5.list(c.n), std::to_string(c.n + 1)) << c.to;
        EXPECT_EQ(static_cast<int>(table.points.size()), pointsBefore + c.n + 1) << c.to;
        for (int i = 0; i <= c.n; ++i) EXPECT_EQ(table.points.at(std::size_t(i)), 0) << c.to;
        auto& scorers = g.career.record->rankedNames;
        ASSERT_EQ(scorers.size(), 13u) << c.to;
        EXPECT_EQ(scorers.at(12), "Tomás Ferro") << c.to;
        EXPECT_EQ(g.career.record->scorerNames, scorers) << c.to;
    }
}

TEST(ReloadLeague, TwiceGivesTheSameStore)
{
    LeagueRig r;
    auto& g = r.g();
    secondSeasonIn(g, "Italia");
    quindaro::ReloadLeague(g.rules(), "Suiza");
    const auto& table = *g.career.leagueTable;
    const auto store = [&] {
        return std::tuple{table.byStrength.names,     table.byStrength.strengths, table.seasonOrder.names,
                          table.seasonOrder.strengths, table.tableClubs,         table.tablePoints,
                          g.career.league->cupClubs,    g.career.league->cupStrengths, g.career.record->scorerNames,
                          g.career.record->rankedNames};
    };
    const auto first = store();
    quindaro::ReloadLeague(g.rules(), "Suiza");
    EXPECT_EQ(store(), first);
}

TEST(ReloadLeague, LeavesPoolsAndNextMatchAlone)
{
    LeagueRig r;
    auto& g = r.g();
    secondSeasonIn(g, "Alemania");
    auto& europe = g.career.pools->europeanClubs.names;
    europe.push_back("Europa FC");
    const auto pools = europe;
    g.career.nextMatch->ownSide = "Nuevo Club";
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(61);
    quindaro::ReloadLeague(g.rules(), "USA");
    EXPECT_EQ(europe, pools);
    EXPECT_EQ(g.career.nextMatch->ownSide, "Nuevo Club");
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 61);
}
