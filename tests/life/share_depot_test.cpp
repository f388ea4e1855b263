// The share depot: the weekly price step from scripted draws, and trades on
// the depot's cash and shares' value.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "life/private_life_screen.h"
#include "life/share_depot.h"
#include "life/share_depot_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "savegame/career_state.h"
#include "savegame/saved_game.h"
#include "state/money.h"
#include "state/world.h"
#include "support/game_rig.h"

using testing_support::GameRig;

namespace {

// The draw that gives r after scaling by 100 and rounding half to even.
double R(int r) { return r == 100 ? 0.999 : r / 100.0; }

struct Step {
    int share;
    int price;  // before the step
    int r;
    int after;
    int low;   // lowest before -> after
    int high;  // highest before -> after
    int lowAfter;
    int highAfter;
};

TEST(ShareDepot, WeeklyPriceStep)
{
    const Step rows[] = {
        // normal weeks: -r/D below 50, (r-50)/D from 50
        {0, 14, 100, 16, 14, 14, 14, 16},    // 14 * 50/300 + 14 = 16.33
        {0, 14, 0, 14, 14, 14, 14, 14},      // equal to both: rewritten, same text
        {0, 14, 49, 12, 14, 14, 12, 14},     // 14 - 14*49/300 = 11.71
        {3, 120, 100, 130, 120, 120, 120, 130},
        {3, 120, 1, 120, 110, 130, 110, 130},  // 120 - 0.2 rounds back
        {1, 40, 25, 38, 40, 45, 38, 45},       // 40 - 2.5 = 37.5 -> 38 (half to even)
        // at or below the floor: doubles
        {2, 5, 30, 10, 5, 70, 5, 70},
        {3, 10, 0, 20, 10, 120, 10, 120},
        {0, 1, 49, 2, 1, 14, 1, 14},
        {2, 3, 100, 6, 3, 70, 3, 70},  // below the floor
        // at or above the ceiling: crashes to the floor
        {0, 1000, 100, 1, 14, 1000, 1, 1000},
        {0, 1500, 70, 1, 14, 1500, 1, 1500},
        {3, 10000, 50, 10, 120, 10000, 10, 10000},
        {3, 9999, 100, 10832, 120, 9999, 120, 10832},  // may pass the ceiling once
        // stuck: every draw rounds back
        {0, 2, 0, 2, 1, 14, 1, 14},
        {0, 2, 49, 2, 1, 14, 1, 14},
        {0, 2, 100, 2, 1, 14, 1, 14},
        {1, 4, 100, 4, 3, 40, 3, 40},
        {1, 4, 49, 4, 3, 40, 3, 40},
    };
    for (const auto& row : rows) {
        GameRig rig;
        auto& g = rig.g();
        auto& depot = *g.career.depot;
        const auto k = static_cast<std::size_t>(row.share);
        depot.price[k] = row.price;
        depot.lowest[k] = row.low;
        depot.highest[k] = row.high;
        double draws[4] = {0.5, 0.5, 0.5, 0.5};  // the others stay where they are
        draws[row.share] = R(row.r);
        rig.platform.random.push({draws[0], draws[1], draws[2], draws[3]});
        quindaro::UpdateSharePrices(g.rules());
        const std::string what =
            std::to_string(row.share) + " at " + std::to_string(row.price) + " r " + std::to_string(row.r);
        EXPECT_EQ(depot.price[k], row.after) << what;
        EXPECT_EQ(depot.lowest[k], row.lowAfter) << what;
        EXPECT_EQ(depot.highest[k], row.highAfter) << what;
        EXPECT_EQ(rig.platform.random.randomizeCalls, 4) << what;
        EXPECT_EQ(rig.platform.random.remaining(), 0u) << what;
    }
}

// Share 0 after a crash goes 1 -> 2 and stays; share 3 that passed its
// ceiling drops to 10 next week.
TEST(ShareDepot, PriceRuns)
{
    GameRig rig;
    auto& g = rig.g();
    auto& depot = *g.career.depot;
    depot.price[0] = 1000;
    depot.price[3] = 9999;
    const int share0[] = {1, 2, 2, 2};
    const int share3[] = {10832, 10, 20, 22};
    const double r0[] = {0.3, 0.99, 0.01, 0.7};
    for (int week = 0; week < 4; ++week) {
        rig.platform.random.push({r0[week], 0.5, 0.5, 1.0 - 1e-9});
        quindaro::UpdateSharePrices(g.rules());
        EXPECT_EQ(depot.price[0], share0[week]) << week;
        EXPECT_EQ(depot.price[3], share3[week]) << week;
    }
    EXPECT_EQ(depot.lowest[0], 1);
    EXPECT_EQ(depot.highest[3], 10832);
    EXPECT_EQ(depot.lowest[3], 10);
}

TEST(ShareDepot, StepSetsTheSharesValueAlone)
{
    GameRig rig;
    auto& g = rig.g();
    auto& depot = *g.career.depot;
    testing_support::PlantMoney(g, {.bank = 500.5, .fortune = 999});
    depot.cash = 123;
    depot.value = 456;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "0");  // nothing held: prices move, value 0

    depot.held[1] = 10;
    depot.held[3] = 2;
    depot.held[0] = 1000000;
    depot.price[0] = 10000;  // above its ceiling: crashes to 1
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());
    const auto money = testing_support::MoneyNow(g);
    EXPECT_EQ(money.shares, "1000640");  // 1e6 * 1 + 10 * 40 + 2 * 120
    EXPECT_EQ(money.bank, "500.5");
    EXPECT_EQ(money.fortune, "999");
    EXPECT_EQ(depot.cash, 123);
    EXPECT_EQ(depot.value, 456);
}

// The depot opened from the private-life screen with this much cash.
void OpenWithCash(quindaro::Game& g, const char* cash)
{
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = platform::val(cash)});
    life.show();
    life.Command2.click();
}

// The largest order at a high price: sums far beyond 32 bits stay exact.
TEST(ShareDepot, MillionSharesAtTenThousand)
{
    GameRig rig;
    auto& g = rig.g();
    auto& depot = *g.shareDepotScreen;
    auto& life = *g.privateLifeScreen;
    g.career.depot->price[3] = 10000;
    OpenWithCash(g, "20000000000");
    depot.Text1[3].setText("1000000");
    depot.Command1[3].click();
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(depot.sharesHeld[3].caption(), "1000000");
    EXPECT_EQ(depot.bankBalance.caption(), "10000000000");
    EXPECT_EQ(depot.sharesValue.caption(), "10000000000");
    depot.Command3.click();
    EXPECT_EQ(life.sharesValue.caption(), "10000000000");

    g.career.depot->price[3] = 9999;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.999});
    quindaro::UpdateSharePrices(g.rules());
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "10832000000");
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());  // above the ceiling: down to 10
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "10000000");
}

// A rich player buys Varelt at 4 in orders of a million: the holding stops
// at what a save keeps, the order past it is refused and costs nothing, and
// the save holds every share.
TEST(ShareDepot, AHoldingStopsAtWhatASaveKeeps)
{
    GameRig rig;
    rig.platform.random.offScript = [] { return true; };
    rig.startCareer();
    auto& g = rig.g();
    auto& depot = *g.shareDepotScreen;
    g.career.depot->price[0] = 4;
    OpenWithCash(g, "60000000");
    const struct {
        const char* amount;
        bool refused;
        const char* held;
        const char* cash;
    } orders[] = {
        {"1000000", false, "1000000", "56000000"},
        {"1000000", false, "2000000", "52000000"},
        {"1000000", true, "2000000", "52000000"},
        {"500000", false, "2500000", "50000000"},
        {"1", true, "2500000", "50000000"},
    };
    for (const auto& o : orders) {
        rig.messages.clear();
        depot.Text1[0].setText(o.amount);
        depot.Command1[0].click();
        if (o.refused) {
            ASSERT_EQ(rig.messages.size(), 1u) << o.held;
            EXPECT_EQ(rig.messages[0].title, "Demasiadas acciones");
            EXPECT_EQ(rig.messages[0].text, "Puedes tener como máximo 2.500.000 acciones de cada empresa, y ya tienes " +
                                                platform::countedAmount(std::stoll(o.held), platform::nouns::kShare) + ".");
            EXPECT_EQ(rig.messages[0].picture, 7);
        } else {
            EXPECT_TRUE(rig.messages.empty()) << o.held;
        }
        EXPECT_EQ(depot.sharesHeld[0].caption(), o.held);
        EXPECT_EQ(depot.bankBalance.caption(), o.cash);
    }
    depot.Command3.click();
    int guarded = -1;
    const auto lines = quindaro::SavedGameLines(quindaro::CaptureCareer(g.rules()), &guarded);
    EXPECT_EQ(guarded, 0);
    EXPECT_EQ(lines.at(static_cast<std::size_t>(quindaro::SavedQ(g.career.world->lastClubRow + 1) + 206 - 1)), "2500000");
}

struct Depot {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::ShareDepotScreen& depot = *g.shareDepotScreen;

    Depot(const char* cash, const char* held = "0")
    {
        g.career.depot->held[1] = std::stoi(held);
        testing_support::PlantMoney(g, {.shares = platform::val(held) * 40});
        OpenWithCash(g, cash);
        rig.platform.sound.played.clear();
    }
    void buy(const char* amount)
    {
        depot.Text1[1].setText(amount);
        depot.Command1[1].click();
    }
    void sell(const char* amount)
    {
        depot.Text1[1].setText(amount);
        depot.Command2[1].click();
    }
};

TEST(ShareDepot, Trades)
{
    const struct {
        const char* cash;
        const char* held;
        bool buy;
        const char* amount;
        const char* title;  // "" for none
        const char* text;   // which limit, with its number
        const char* heldAfter;
        const char* cashAfter;
        const char* valueAfter;
    } rows[] = {
        {"400", "0", true, "9", "", "", "9", "40", "360"},
        {"400", "0", true, "10", "Saldo insuficiente",  // cost equal to the cash
         "Esta compra cuesta 400 € y en el banco tienes 400 €: no puedes gastar todo tu dinero en acciones. Con tu dinero "
         "puedes comprar como máximo nueve acciones.", "0", "400",
         "0"},
        {"400.9", "0", true, "10", "Saldo insuficiente",
         "Esta compra cuesta 400 € y en el banco tienes 400,90 €: no puedes gastar todo tu dinero en acciones. Con tu "
         "dinero puedes comprar como máximo nueve acciones.", "0",
         "400.9", "0"},
        {"401", "0", true, "10", "", "", "10", "1", "400"},
        {"1000.5", "0", true, "2.7", "", "", "2", "920", "80"},  // whole shares; the fraction of the cash goes
        {"399.5", "0", true, "10", "Saldo insuficiente",  // short of the cost
         "Esta compra cuesta 400 €, pero en el banco solo tienes 399,50 €. Con tu dinero puedes comprar como máximo "
         "nueve acciones.", "0", "399.5", "0"},
        {"0.5", "0", true, "1", "Saldo insuficiente",
         "Esta compra cuesta 40 €, pero en el banco solo tienes 0,50 €. No te llega para ninguna acción.", "0", "0.5", "0"},
        {"-100", "0", true, "1", "Saldo insuficiente",
         "Esta compra cuesta 40 €, pero no tienes dinero en el banco. No te llega para ninguna acción.", "0", "-100",
         "0"},
        {"100", "5", false, "5", "", "", "0", "300", "0"},
        {"100.5", "5", false, "2", "", "", "3", "180", "120"},
        {"100", "5", false, "6", "No tienes tantas acciones", "Solo tienes cinco acciones de IV Inmuebles.", "5",
         "100", "200"},
        {"100", "5", false, "5.9", "", "", "0", "300", "0"},
        {"100", "0", false, "1", "Sin acciones", "No tienes acciones de IV Inmuebles.", "0",
         "100", "0"},
        {"100", "1", false, "2", "No tienes tantas acciones", "Solo tienes una acción de IV Inmuebles.", "1",
         "100", "40"},
    };
    for (const auto& r : rows) {
        Depot d(r.cash, r.held);
        if (r.buy) {
            d.buy(r.amount);
        } else {
            d.sell(r.amount);
        }
        const std::string what = std::string(r.buy ? "buy " : "sell ") + r.amount + " with " + r.cash;
        if (*r.title) {
            ASSERT_EQ(d.rig.messages.size(), 1u) << what;
            EXPECT_EQ(d.rig.messages[0].title, r.title) << what;
            EXPECT_EQ(d.rig.messages[0].text, r.text) << what;
            EXPECT_EQ(d.rig.messages[0].picture, 7) << what;
        } else {
            EXPECT_TRUE(d.rig.messages.empty()) << what;
        }
        EXPECT_EQ(d.depot.Text1[1].text(), r.amount) << what;  // the box keeps its text
        EXPECT_EQ(d.depot.sharesHeld[1].caption(), r.heldAfter) << what;
        EXPECT_EQ(d.depot.bankBalance.caption(), r.cashAfter) << what;
        EXPECT_EQ(d.depot.sharesValue.caption(), r.valueAfter) << what;
        EXPECT_TRUE(d.rig.platform.sound.played.empty()) << what;
        // nothing reaches the private-life screen before "Volver"
        EXPECT_EQ(d.g.privateLifeScreen->Label1[7].caption(), r.cash) << what;
        d.depot.Command3.click();
        EXPECT_EQ(d.g.privateLifeScreen->Label1[7].caption(), r.cashAfter) << what;
        EXPECT_EQ(d.g.privateLifeScreen->sharesValue.caption(), r.valueAfter) << what;
        EXPECT_FALSE(d.g.shareDepotScreen.object().isVisible());
        EXPECT_TRUE(d.g.privateLifeScreen.object().isVisible());
    }
}

// An order's size alone, through the rule: no number, fewer than one or more
// than a million shares are refused before the holding or the money count;
// within them the whole shares typed are traded. Share 1 costs 40.
TEST(ShareDepot, OrderSizesThroughTheRule)
{
    using quindaro::Order;
    const struct {
        const char* what;
        bool buy;
        double cash;
        int held;
        std::optional<double> typed;
        Order order;
        double count;
        bool moneyStopsFirst;
        int heldAfter;
    } rows[] = {
        {"buy nothing typed", true, 400, 0, std::nullopt, Order::NoCount, 0, false, 0},
        {"buy none", true, 400, 0, 0, Order::TooSmall, 0, false, 0},
        {"buy below one", true, 400, 0, 0.99, Order::TooSmall, 0, false, 0},
        {"buy one", true, 400, 0, 1, Order::Done, 1, false, 1},
        {"buy a fraction", true, 400, 0, 2.7, Order::Done, 2, false, 2},
        {"buy the largest", true, 50000000, 0, 1000000, Order::Done, 1000000, false, 1000000},
        {"buy beyond, money short", true, 400, 0, 1000000.5, Order::TooLarge, 0, true, 0},
        {"buy beyond, cash at the largest's cost", true, 40000000, 0, 1000001, Order::TooLarge, 0, true, 0},
        {"buy beyond, cash above it", true, 40000001, 0, 1000001, Order::TooLarge, 0, false, 0},
        {"buy what the cash does not pay", true, 400, 0, 10.5, Order::TooLittleMoney, 10, false, 0},
        {"buy over the holding's limit", true, 50000000, 2000000, 600000, Order::TooManyHeld, 600000, false, 2000000},
        {"sell nothing typed", false, 400, 5, std::nullopt, Order::NoCount, 0, false, 5},
        {"sell below one", false, 400, 5, 0.5, Order::TooSmall, 0, false, 5},
        {"sell beyond, money short", false, 400, 5, 1000000.5, Order::TooLarge, 0, false, 5},
        {"sell all of a fraction", false, 400, 5, 5.9, Order::Done, 5, false, 0},
        {"sell more than held", false, 400, 5, 6, Order::TooFewHeld, 6, false, 5},
    };
    for (const auto& r : rows) {
        GameRig rig;
        auto& g = rig.g();
        auto& d = *g.career.depot;
        d.cash = r.cash;
        d.held[1] = r.held;
        const auto o = r.buy ? quindaro::BuyShares(g.career, 1, r.typed) : quindaro::SellShares(g.career, 1, r.typed);
        EXPECT_EQ(o.order, r.order) << r.what;
        EXPECT_EQ(o.count, r.count) << r.what;
        EXPECT_EQ(o.moneyStopsFirst, r.moneyStopsFirst) << r.what;
        EXPECT_EQ(d.held[1], r.heldAfter) << r.what;
        const double moved = 40.0 * (r.heldAfter - r.held);
        EXPECT_EQ(d.cash, r.cash - moved) << r.what;
    }
}

TEST(ShareDepot, LooksAsDesigned)
{
    GameRig rig;
    auto& depot = *rig.g().shareDepotScreen;
    EXPECT_EQ(depot.caption(), "Bolsa");
    EXPECT_EQ(depot.bankCaption.caption(), "Dinero en el banco:");
    EXPECT_EQ(depot.Command3.caption(), "Volver");
    const char* names[4][2] = {
        {"Varelt", "Internet"}, {"IV Inmuebles", "Inmobiliaria"}, {"DDM", "Finanzas"}, {"MMW", "Automoción"}};
    const char* prices[4] = {"14", "40", "70", "120"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(depot.Label1[8 + 2 * i].caption(), names[i][0]);
        EXPECT_EQ(depot.Label1[7 + 2 * i].caption(), names[i][1]);
        EXPECT_EQ(depot.Command1[i].caption(), "Comprar");
        EXPECT_EQ(depot.Command2[i].caption(), "Vender");
        EXPECT_EQ(depot.Text1[i].text(), "0");
        EXPECT_EQ(depot.sharesHeld[i].caption(), "0");
        EXPECT_EQ(depot.currentPrice[i].caption(), prices[i]);
        EXPECT_EQ(depot.highestPrice[i].caption(), prices[i]);
        EXPECT_EQ(depot.lowestPrice[i].caption(), prices[i]);
        EXPECT_FALSE(depot.Image2[i].picture().empty());
    }
}

}  // namespace
