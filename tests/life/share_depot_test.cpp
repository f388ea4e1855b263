// The share depot: the weekly price step from scripted draws, and orders on
// the depot's cash and shares' value. (Trades on the depot's screen:
// life/typed_amounts_test.cpp.)

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "life/share_depot.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/world.h"
#include "support/money_figures.h"
#include "support/rules_rig.h"

using testing_support::RulesRig;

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
        RulesRig rig;
        auto& depot = *rig.career.depot;
        const auto k = static_cast<std::size_t>(row.share);
        depot.price[k] = row.price;
        depot.lowest[k] = row.low;
        depot.highest[k] = row.high;
        double draws[4] = {0.5, 0.5, 0.5, 0.5};  // the others stay where they are
        draws[row.share] = R(row.r);
        rig.random.push({draws[0], draws[1], draws[2], draws[3]});
        quindaro::UpdateSharePrices(rig.rules());
        const std::string what =
            std::to_string(row.share) + " at " + std::to_string(row.price) + " r " + std::to_string(row.r);
        EXPECT_EQ(depot.price[k], row.after) << what;
        EXPECT_EQ(depot.lowest[k], row.lowAfter) << what;
        EXPECT_EQ(depot.highest[k], row.highAfter) << what;
        EXPECT_EQ(rig.random.randomizeCalls, 4) << what;
        EXPECT_EQ(rig.random.remaining(), 0u) << what;
    }
}

// Share 0 after a crash goes 1 -> 2 and stays; share 3 that passed its
// ceiling drops to 10 next week.
TEST(ShareDepot, PriceRuns)
{
    RulesRig rig;
    auto& depot = *rig.career.depot;
    depot.price[0] = 1000;
    depot.price[3] = 9999;
    const int share0[] = {1, 2, 2, 2};
    const int share3[] = {10832, 10, 20, 22};
    const double r0[] = {0.3, 0.99, 0.01, 0.7};
    for (int week = 0; week < 4; ++week) {
        rig.random.push({r0[week], 0.5, 0.5, 1.0 - 1e-9});
        quindaro::UpdateSharePrices(rig.rules());
        EXPECT_EQ(depot.price[0], share0[week]) << week;
        EXPECT_EQ(depot.price[3], share3[week]) << week;
    }
    EXPECT_EQ(depot.lowest[0], 1);
    EXPECT_EQ(depot.highest[3], 10832);
    EXPECT_EQ(depot.lowest[3], 10);
}

TEST(ShareDepot, StepSetsTheSharesValueAlone)
{
    RulesRig rig;
    auto& depot = *rig.career.depot;
    testing_support::PlantMoney(rig.rules(), {.bank = 500.5, .fortune = 999});
    depot.cash = 123;
    depot.value = 456;
    rig.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(rig.rules());
    EXPECT_EQ(testing_support::MoneyNow(rig.career).shares, "0");  // nothing held: prices move, value 0

    depot.held[1] = 10;
    depot.held[3] = 2;
    depot.held[0] = 1000000;
    depot.price[0] = 10000;  // above its ceiling: crashes to 1
    rig.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(rig.rules());
    const auto money = testing_support::MoneyNow(rig.career);
    EXPECT_EQ(money.shares, "1000640");  // 1e6 * 1 + 10 * 40 + 2 * 120
    EXPECT_EQ(money.bank, "500.5");
    EXPECT_EQ(money.fortune, "999");
    EXPECT_EQ(depot.cash, 123);
    EXPECT_EQ(depot.value, 456);
}

// An order of share 1 (at 40) through the rule, and what it comes to: the
// outcome, and the holding and the cash after it.
struct OrderRow {
    const char* what;
    bool buy;
    double cash;
    int held;
    std::optional<double> typed;
    quindaro::Order order;
    double count;
    quindaro::CashBuys buys;
    long long mostBought;
    int heldAfter;
};

void CheckOrder(const OrderRow& r)
{
    SCOPED_TRACE(r.what);
    RulesRig rig;
    auto& d = *rig.career.depot;
    d.cash = r.cash;
    d.held[1] = r.held;
    const auto o = r.buy ? quindaro::BuyShares(rig.career, 1, r.typed) : quindaro::SellShares(rig.career, 1, r.typed);
    EXPECT_EQ(o.order, r.order);
    EXPECT_EQ(o.count, r.count);
    EXPECT_EQ(o.held, r.held);
    EXPECT_EQ(o.buys, r.buys);
    EXPECT_EQ(o.mostBought, r.mostBought);
    EXPECT_EQ(d.held[1], r.heldAfter);
    EXPECT_EQ(d.cash, r.cash - 40.0 * (r.heldAfter - r.held));
}

// An order's size alone, through the rule: no number, fewer than one or more
// than a million shares are refused before the holding or the money count;
// within them the whole shares typed are traded. A purchase over the limit
// whose cash would not pay the largest order either says what the cash
// buys.
TEST(ShareDepot, OrderSizesThroughTheRule)
{
    using quindaro::CashBuys;
    using quindaro::Order;
    const OrderRow rows[] = {
        {"buy nothing typed", true, 400, 0, std::nullopt, Order::NoCount, 0, CashBuys::Untold, 0, 0},
        {"buy none", true, 400, 0, 0, Order::TooSmall, 0, CashBuys::Untold, 0, 0},
        {"buy below one", true, 400, 0, 0.99, Order::TooSmall, 0, CashBuys::Untold, 0, 0},
        {"buy one", true, 400, 0, 1, Order::Done, 1, CashBuys::Untold, 0, 1},
        {"buy a fraction", true, 400, 0, 2.7, Order::Done, 2, CashBuys::Untold, 0, 2},
        {"buy the largest", true, 50000000, 0, 1000000, Order::Done, 1000000, CashBuys::Untold, 0, 1000000},
        {"buy beyond, money short", true, 400, 0, 1000000.5, Order::TooLarge, 0, CashBuys::Some, 9, 0},
        {"buy beyond, cash at the largest's cost", true, 40000000, 0, 1000001, Order::TooLarge, 0, CashBuys::Some, 999999,
         0},
        {"buy beyond, cash above it", true, 40000001, 0, 1000001, Order::TooLarge, 0, CashBuys::Untold, 0, 0},
        {"buy beyond, no money", true, 0, 0, 1000001, Order::TooLarge, 0, CashBuys::None, 0, 0},
        {"buy for the whole cash", true, 400, 0, 10.5, Order::MoneyMustStay, 10, CashBuys::Some, 9, 0},
        {"buy over the holding's limit", true, 50000000, 2000000, 600000, Order::TooManyHeld, 600000, CashBuys::Untold, 0,
         2000000},
        {"sell nothing typed", false, 400, 5, std::nullopt, Order::NoCount, 0, CashBuys::Untold, 0, 5},
        {"sell below one", false, 400, 5, 0.5, Order::TooSmall, 0, CashBuys::Untold, 0, 5},
        {"sell beyond, money short", false, 400, 5, 1000000.5, Order::TooLarge, 0, CashBuys::Untold, 0, 5},
        {"sell all of a fraction", false, 400, 5, 5.9, Order::Done, 5, CashBuys::Untold, 0, 0},
        {"sell more than held", false, 400, 5, 6, Order::TooFewHeld, 6, CashBuys::Untold, 0, 5},
    };
    for (const auto& r : rows) CheckOrder(r);
}

// An order's outcome says all that its message tells: a sale says whether
// none of the company is held or too few, with how many; a purchase the
// money stops says whether the cash buys none or how many at most (their
// cost kept strictly below the whole euros of the cash); an order that goes
// through tells nothing of the cash.
TEST(ShareDepot, AnOutcomeSaysWhatIsHeldAndWhatTheCashBuys)
{
    using quindaro::CashBuys;
    using quindaro::Order;
    const OrderRow rows[] = {
        {"sell with none held", false, 400, 0, 1, Order::NoneHeld, 1, CashBuys::Untold, 0, 0},
        {"sell the largest with none held", false, 400, 0, 1000000, Order::NoneHeld, 1000000, CashBuys::Untold, 0, 0},
        {"sell two with one held", false, 400, 1, 2, Order::TooFewHeld, 2, CashBuys::Untold, 0, 1},
        {"sell six with five held", false, 400, 5, 6, Order::TooFewHeld, 6, CashBuys::Untold, 0, 5},
        {"sell the one held", false, 0, 1, 1, Order::Done, 1, CashBuys::Untold, 0, 0},
        {"sell two of five held", false, 0, 5, 2, Order::Done, 2, CashBuys::Untold, 0, 3},
        {"buy with no money", true, 0, 0, 1, Order::TooLittleMoney, 1, CashBuys::None, 0, 0},
        {"buy in debt", true, -100, 3, 1, Order::TooLittleMoney, 1, CashBuys::None, 0, 3},
        {"buy with less than a share", true, 39.99, 0, 1, Order::TooLittleMoney, 1, CashBuys::None, 0, 0},
        {"buy with a share's price", true, 40, 0, 1, Order::MoneyMustStay, 1, CashBuys::None, 0, 0},
        {"buy with a share's price and a cent", true, 40.01, 0, 1, Order::MoneyMustStay, 1, CashBuys::None, 0, 0},
        {"buy two with one share's money", true, 41, 0, 2, Order::TooLittleMoney, 2, CashBuys::Some, 1, 0},
        {"buy ten with the price of ten", true, 400, 7, 10, Order::MoneyMustStay, 10, CashBuys::Some, 9, 7},
        {"buy a hundred short of a euro", true, 3999, 0, 100, Order::TooLittleMoney, 100, CashBuys::Some, 99, 0},
        {"buy one with a euro over", true, 41, 2, 1, Order::Done, 1, CashBuys::Untold, 0, 3},
    };
    for (const auto& r : rows) CheckOrder(r);
}

// A purchase the money refuses says why, with its cost: a cost above the
// cash is too much; a cost the cash covers is refused too, for some money
// stays in the bank (only the whole euros of the cash count). Share 1 costs
// 40; the cash and the holding stay as they were.
TEST(ShareDepot, BuyingRefusedForMoneySaysWhy)
{
    using quindaro::Order;
    const struct {
        double cash;
        double typed;
        Order order;
        double cost;
    } rows[] = {
        {401, 10, Order::Done, 400},
        {400.9, 10, Order::MoneyMustStay, 400},
        {400, 10, Order::MoneyMustStay, 400},
        {399.99, 10, Order::TooLittleMoney, 400},
        {40, 1, Order::MoneyMustStay, 40},
        {0.5, 1, Order::TooLittleMoney, 40},
        {-100, 1, Order::TooLittleMoney, 40},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cash);
        RulesRig rig;
        auto& d = *rig.career.depot;
        d.cash = r.cash;
        const auto o = quindaro::BuyShares(rig.career, 1, r.typed);
        EXPECT_EQ(o.order, r.order);
        EXPECT_EQ(o.cost, r.cost);
        if (r.order == Order::Done) continue;
        EXPECT_EQ(d.held[1], 0);
        EXPECT_EQ(d.cash, r.cash);
        EXPECT_EQ(d.value, 0);
    }
}

}  // namespace
