/*
 * These tests cover ReloadLeague, which replaces the career's league with another country's in a
 * later season. Each test runs secondSeasonIn to read the world table, load a first league, name
 * the player and set season 2, and only then reloads. The first test checks that the new league's
 * lists are sized by the world record's last club row and carry that record's promoted club and
 * strengths. It also checks that the cup list takes its first 30 clubs from the record and the
 * rest from the league file. The other tests check that a second reload changes nothing and that
 * the pools and the next match stay as they were.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/text.h"

#include "career/league.h"
#include "career/league_files.h"
#include "career/league_rules_rig.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/world.h"

using career_testing::LeagueRulesRig;

namespace {

// A running career in its second season in `country`, with the world table read.
void secondSeasonIn(testing_support::RulesRig& rig, const std::string& country)
{
    // Reading the world table gives ReloadLeague a per-country record to copy from, and
    // MoveAbroadTakesTheWorldRecord edits that record before the move.
    quindaro::LoadWorldLeagues(rig.rules());
    quindaro::LoadLeague(rig.rules(), country);
    rig.career.profile->name = "Tomás Ferro";
    // Season 2 makes this a later season rather than a fresh career.
    rig.career.record->season = 2;
}

}  // namespace

TEST(ReloadLeague, MoveAbroadTakesTheWorldRecord)
{
    // Here country indexes both world->leagues and kLeagueCountries for the destination, and n is
    // its expected last club row, so Austria has 10 clubs and the others have 20.
    struct Case {
        const char* from;
        const char* to;
        int country;
        int n;
    } cases[] = {{"Alemania", "Austria", 6, 9}, {"Austria", "Inglaterra", 1, 19}, {"Holanda", "España", 3, 19}};
    for (const auto& c : cases) {
        LeagueRulesRig r;
        auto& rig = r.rig;
        secondSeasonIn(rig, c.from);
        // the season start promoted a club and changed strengths in the record
        auto& record = rig.career.world->leagues[std::size_t(c.country)];
        record.teams[3] = "Ascendido FC";
        record.strengths[3] = 7;
        // Row n+1 lies just past the league, yet it must still reach cupStrengths at the same
        // index.
        record.strengths[c.n + 1] = -4;
        // The file is read before the reload so that cup rows 30 to 44 can be compared with it.
        const auto file = quindaro::ReadLeagueFile(rig.rules(), quindaro::kLeagueCountries[std::size_t(c.country)].leagueFile);
        // The reload appends n+1 zeroed points, so the old count is kept for the check on the
        // points size.
        const int pointsBefore = static_cast<int>(rig.career.leagueTable->points.size());

        quindaro::ReloadLeague(rig.rules(), c.to);
        EXPECT_EQ(rig.career.world->lastClubRow, c.n) << c.to;
        const auto& table = *rig.career.leagueTable;
        for (const auto size : {table.byStrength.names.size(), table.byStrength.strengths.size(),
                                table.seasonOrder.names.size(), table.seasonOrder.strengths.size()}) {
            EXPECT_EQ(static_cast<int>(size), c.n + 1) << c.to;
        }
        EXPECT_EQ(static_cast<int>(table.tableClubs.size()), c.n + 1) << c.to;
        EXPECT_EQ(static_cast<int>(table.tablePoints.size()), c.n + 1) << c.to;
        EXPECT_EQ(table.byStrength.names.at(3), "Ascendido FC") << c.to;
        EXPECT_EQ(table.byStrength.strengths.at(3), 7) << c.to;
        // The season order runs the strength order backwards over rows 0..n: with n = 19, strength
        // row 3 lands at season row 16.
        EXPECT_EQ(table.seasonOrder.names.at(c.n - 3), "Ascendido FC") << c.to;
        EXPECT_EQ(table.seasonOrder.strengths.at(c.n - 3), 7) << c.to;
        ASSERT_EQ(static_cast<int>(rig.career.league->cupClubs.size()), 45) << c.to;
        EXPECT_EQ(rig.career.league->cupStrengths.at(c.n + 1), -4) << c.to;
        for (int i = 0; i < 30; ++i) EXPECT_EQ(rig.career.league->cupClubs.at(i), record.teams[std::size_t(i)]) << c.to << " " << i;
        for (int i = 30; i < 45; ++i) {
            EXPECT_EQ(rig.career.league->cupClubs.at(i), file.names[std::size_t(i)]) << c.to << " " << i;
            EXPECT_EQ(rig.career.league->cupStrengths.at(i), file.strengths[std::size_t(i)]) << c.to << " " << i;
        }
        EXPECT_EQ(static_cast<int>(table.points.size()), pointsBefore + c.n + 1) << c.to;
        for (int i = 0; i <= c.n; ++i) EXPECT_EQ(table.points.at(std::size_t(i)), 0) << c.to;
        auto& scorers = rig.career.record->rankedNames;
        // The ranked list holds 13 names, with the player's name last, and the scorer list must
        // equal it.
        ASSERT_EQ(scorers.size(), 13u) << c.to;
        EXPECT_EQ(scorers.at(12), "Tomás Ferro") << c.to;
        EXPECT_EQ(rig.career.record->scorerNames, scorers) << c.to;
    }
}

TEST(ReloadLeague, TwiceGivesTheSameStore)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    secondSeasonIn(rig, "Italia");
    quindaro::ReloadLeague(rig.rules(), "Suiza");
    const auto& table = *rig.career.leagueTable;
    const auto store = [&] {
        return std::tuple{table.byStrength.names,     table.byStrength.strengths, table.seasonOrder.names,
                          table.seasonOrder.strengths, table.tableClubs,         table.tablePoints,
                          rig.career.league->cupClubs,    rig.career.league->cupStrengths, rig.career.record->scorerNames,
                          rig.career.record->rankedNames};
    };
    // This snapshot covers every store the reload writes, and a second reload into the same
    // country must leave each of them equal.
    const auto first = store();
    quindaro::ReloadLeague(rig.rules(), "Suiza");
    EXPECT_EQ(store(), first);
}

TEST(ReloadLeague, LeavesPoolsAndNextMatchAlone)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    secondSeasonIn(rig, "Alemania");
    auto& europe = rig.career.pools->europeanClubs.names;
    europe.push_back("Europa FC");
    const auto pools = europe;
    rig.career.nextMatch->ownSide = "Nuevo Club";
    // A strength built with Of(61) must still read back as 61 through reckoned() after the reload.
    rig.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(61);
    quindaro::ReloadLeague(rig.rules(), "USA");
    EXPECT_EQ(europe, pools);
    EXPECT_EQ(rig.career.nextMatch->ownSide, "Nuevo Club");
    EXPECT_EQ(rig.career.nextMatch->ownStrength.reckoned(), 61);
}
