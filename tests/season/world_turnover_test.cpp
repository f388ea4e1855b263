// The season start in the world tables: the other leagues exchange their
// relegated and promoted clubs and put their champions first; the player's
// league takes over its own season end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "season/world_turnover.h"
#include "state/season_titles.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace {

constexpr int kNone = quindaro::SeasonTitlesState::kNoClub;

struct WorldTurnover : ::testing::Test {
    testing_support::RulesRig rig;

    // Every league: clubs "<country>-<entry>" with strength 100 - entry;
    // the player plays in Alemania (0); nothing goes up, down or first.
    void SetUp() override
    {
        rig.startCareer();
        for (std::size_t c = 0; c < 10; ++c) {
            auto& league = rig.career.world->leagues[c];
            for (std::size_t j = 0; j < 30; ++j) {
                league.teams[j] = name(static_cast<int>(c), static_cast<int>(j));
                league.strengths[j] = static_cast<std::int16_t>(100 - j);
            }
        }
        auto& t = *rig.career.titles;
        for (auto* rows : {&t.championRow, &t.relegatedRow1, &t.relegatedRow2, &t.relegatedRow3, &t.promotedRow1,
                           &t.promotedRow2, &t.promotedRow3}) {
            rows->fill(kNone);
        }
        t.championRow.fill(0);
        rig.career.titles->relegated.fill("ningún equipo descendido");
        rig.career.titles->promoted.fill("ningún equipo ascendido");
    }
    static std::string name(int c, int j) { return std::to_string(c) + "-" + std::to_string(j); }
    std::string team(int c, int j) { return rig.career.world->leagues[static_cast<std::size_t>(c)].teams[static_cast<std::size_t>(j)]; }
    int strength(int c, int j) { return rig.career.world->leagues[static_cast<std::size_t>(c)].strengths[static_cast<std::size_t>(j)]; }
};

TEST_F(WorldTurnover, OtherLeaguesSwapTheirRelegatedClubsAndPutTheChampionFirst)
{
    auto& t = *rig.career.titles;
    // Holanda: one club down, champion at 4. Austria: three down, champion at 0.
    // Suiza: none down, champion at 7.
    t.championRow[5] = 4;
    t.relegatedRow1[5] = 17;
    t.promotedRow1[5] = 20;
    t.championRow[6] = 0;
    t.relegatedRow1[6] = 9;
    t.promotedRow1[6] = 10;
    t.relegatedRow2[6] = 8;
    t.promotedRow2[6] = 11;
    t.relegatedRow3[6] = 7;
    t.promotedRow3[6] = 12;
    t.championRow[7] = 7;

    quindaro::TurnOverOtherLeagues(rig.career);

    // Holanda: the promoted club takes the relegated club's entry and strength.
    EXPECT_EQ(team(5, 17), name(5, 20));
    EXPECT_EQ(strength(5, 17), 83);
    EXPECT_EQ(team(5, 20), name(5, 17));
    EXPECT_EQ(strength(5, 20), 80);
    EXPECT_EQ(team(5, 0), name(5, 4));  // the champion first, with its strength
    EXPECT_EQ(strength(5, 0), 96);
    EXPECT_EQ(team(5, 4), name(5, 0));
    EXPECT_EQ(strength(5, 4), 100);
    // Austria: three exchanges, the champion stays first.
    for (const auto& [down, up] : {std::pair{9, 10}, std::pair{8, 11}, std::pair{7, 12}}) {
        EXPECT_EQ(team(6, down), name(6, up));
        EXPECT_EQ(team(6, up), name(6, down));
        EXPECT_EQ(strength(6, down), 100 - down);
    }
    EXPECT_EQ(team(6, 0), name(6, 0));
    // Suiza: only the champion moves.
    EXPECT_EQ(team(7, 0), name(7, 7));
    EXPECT_EQ(strength(7, 0), 93);
    EXPECT_EQ(team(7, 7), name(7, 0));
    for (int j = 8; j < 30; ++j) EXPECT_EQ(team(7, j), name(7, j));
    // Every league still lists each of its clubs exactly once.
    for (int c = 1; c < 10; ++c) {
        std::vector<std::string> names(rig.career.world->leagues[static_cast<std::size_t>(c)].teams.begin(),
                                       rig.career.world->leagues[static_cast<std::size_t>(c)].teams.end());
        std::vector<std::string> expected;
        for (int j = 0; j < 30; ++j) expected.push_back(name(c, j));
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << "country " << c;
    }
}

TEST_F(WorldTurnover, PlayersLeagueTakesItsSeasonEndByName)
{
    auto& t = *rig.career.titles;
    // The outcome rows never touch the player's league.
    t.championRow[0] = 5;
    t.relegatedRow1[0] = 17;
    t.promotedRow1[0] = 18;
    auto& titles = *rig.career.titles;
    titles.relegated = {name(0, 16), name(0, 17), name(0, 22)};
    // A relegated club that is not in the first division (the third) writes nothing.
    titles.promoted = {name(0, 21), name(0, 25), name(0, 27)};

    quindaro::TurnOverOtherLeagues(rig.career);

    EXPECT_EQ(team(0, 16), name(0, 21));
    EXPECT_EQ(team(0, 21), name(0, 16));
    EXPECT_EQ(team(0, 17), name(0, 25));
    EXPECT_EQ(team(0, 25), name(0, 17));
    EXPECT_EQ(team(0, 22), name(0, 22));
    EXPECT_EQ(team(0, 27), name(0, 27));
    for (int j = 0; j < 30; ++j) EXPECT_EQ(strength(0, j), 100 - j);
    EXPECT_EQ(team(0, 0), name(0, 0));
    EXPECT_EQ(team(0, 18), name(0, 18));
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(titles.promoted[k], "") << k;
    EXPECT_EQ(titles.relegated[0], name(0, 16));  // the relegated stay listed
}

// The club promoted from the entry right after the first division changes
// places with the relegated club at its last entry: each stays in the
// league once.
TEST_F(WorldTurnover, PlayersLeagueExchangesAcrossTheDivisionLine)
{
    const int last = rig.career.world->lastClubRow;
    ASSERT_EQ(last, 17);
    rig.career.titles->relegated[0] = name(0, last);
    rig.career.titles->promoted[0] = name(0, last + 1);

    quindaro::TurnOverOtherLeagues(rig.career);

    EXPECT_EQ(team(0, last), name(0, last + 1));
    EXPECT_EQ(team(0, last + 1), name(0, last));
    std::vector<std::string> teams(rig.career.world->leagues[0].teams.begin(), rig.career.world->leagues[0].teams.end());
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(std::adjacent_find(teams.begin(), teams.end()), teams.end()) << "a club twice in the league";
}

TEST_F(WorldTurnover, NoRelegationAnywhereMovesOnlyChampions)
{
    quindaro::TurnOverOtherLeagues(rig.career);
    for (int c = 0; c < 10; ++c) {
        for (int j = 0; j < 30; ++j) EXPECT_EQ(team(c, j), name(c, j)) << c << "/" << j;
    }
}

}  // namespace
