#include <gtest/gtest.h>

#include "life/share_depot_screen.h"
#include "support/game_rig.h"

using testing_support::GameRig;

TEST(PrivateLife, LoadStartsTheMoneyAndCopiesTheAge)
{
    GameRig rig;
    auto& g = rig.g();
    g.Form10->Label51.setCaption("21");
    auto& life = *g.Form5;
    EXPECT_EQ(life.bank, 750);
    EXPECT_EQ(life.fitge, 0);
    EXPECT_EQ(life.Label1[12].caption(), "21");
    EXPECT_EQ(life.Label1[7].caption(), "750");
    EXPECT_EQ(life.Label1[9].caption(), "750");
    EXPECT_EQ(life.verletzt[0].caption(), "sano");
    EXPECT_EQ(life.verletzt[1].caption(), "0");
    EXPECT_EQ(life.vakt.caption(), "0");
}

TEST(PrivateLife, PartnerMood)
{
    const struct {
        std::int16_t z;
        const char* mood;
        int image;
    } cases[] = {{0, "enojado", 10},      {1, "insatisfecho", 11}, {2, "normal", 11},
                 {3, "Contento", 12},     {4, "muy contento", 13}, {5, "felíz", 14},
                 {6, "muy felíz", 15},    {7, "absolutamente felíz", 16}, {8, "absolutamente felíz", 16}};
    for (const auto& c : cases) {
        GameRig rig;
        auto& life = *rig.g().Form5;
        life.Label1[11].setCaption("Casado con");
        std::int16_t z = c.z;
        life.frau(z);
        EXPECT_EQ(z, c.z);
        EXPECT_EQ(life.zuf.caption(), c.mood) << c.z;
        EXPECT_EQ(life.Picture1[2].picture(), life.ImageList1.picture(c.image)) << c.z;
    }
    GameRig rig;
    auto& life = *rig.g().Form5;  // single: nothing happens
    std::int16_t z = 5;
    life.frau(z);
    EXPECT_EQ(life.zuf.caption(), "-");
    EXPECT_EQ(life.Picture1[2].picture(), "");
}

TEST(PrivateLife, EveryMoneyChangeFeedsTheFortuneScore)
{
    const struct {
        const char* fortune;
        const char* points;
        const char* verdict;
    } cases[] = {{"750", "0", "Lavaplatos"}, {"15000", "2", "Lavaplatos"}, {"25000", "2", "Lavaplatos"},
                 {"-15000", "-2", "Lavaplatos"}};
    for (const auto& c : cases) {
        GameRig rig;
        auto& g = rig.g();
        g.Form5->Label1[9].setCaption(c.fortune);
        g.Form6->scve.setCaption("x");
        g.Form5->Label1[8].setCaption("1");  // any element runs the feed
        EXPECT_EQ(g.Form6->scve.caption(), c.points) << c.fortune;
        EXPECT_EQ(g.Form6->Label1[20].caption(), c.verdict) << c.fortune;
    }
}

TEST(ShareDepot, WeeklyPriceStep)
{
    GameRig rig;
    auto& g = rig.g();
    auto& depot = *g.depot;
    depot.stuck[1].setCaption("10");
    depot.stuck[3].setCaption("2");
    depot.tkurs[2].setCaption("5");       // at the floor: doubles
    depot.tkurs[3].setCaption("10000");   // at the ceiling: crashes to the floor
    // r = 100, 0, 50, 50
    rig.platform.random.push({0.999, 0.001, 0.5, 0.5});
    quindaro::UpdateSharePrices(g);
    EXPECT_EQ(depot.tkurs[0].caption(), "16");  // 14 * 50/300 + 14 = 16.33
    EXPECT_EQ(depot.mkurs[0].caption(), "16");
    EXPECT_EQ(depot.lkurs[0].caption(), "14");
    EXPECT_EQ(depot.tkurs[1].caption(), "40");  // r = 0: no change
    EXPECT_EQ(depot.lkurs[1].caption(), "40");
    EXPECT_EQ(depot.tkurs[2].caption(), "10");
    EXPECT_EQ(depot.tkurs[3].caption(), "10");
    EXPECT_EQ(depot.lkurs[3].caption(), "10");
    EXPECT_EQ(g.Form5->vakt.caption(), "420");  // 10 * 40 + 2 * 10
    EXPECT_EQ(rig.platform.random.randomizeCalls, 4);
}
