/*
 * Holds the rules of the four-share depot: sizing a typed order, buying and selling against the
 * depot's cash, and the weekly random price step. The Career overloads size the typed number with
 * SizeOrder, then pass whole shares to the state overloads, which alone change the holding, the
 * cash and the value. OpenDepot fills the cash and the value from the career's money;
 * UpdateSharePrices keeps each price within its floor and ceiling and values the holdings anew.
 */
#include "life/share_depot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "game/rules.h"
#include "life/money.h"
#include "platform/text.h"
#include "state/money.h"

namespace quindaro {

namespace {

// Per share: the divisor of the weekly step, the floor and the ceiling of
// the price.
struct Step {
    double divisor;
    int floor;
    int ceiling;
};
// Indexed like the depot's arrays: share 0 steps by draw/300 between 1 and 1000, share 3 by
// draw/600 between 10 and 10000.
constexpr Step kSteps[ShareDepotState::kShares] = {{300, 1, 1000}, {400, 3, 1000}, {500, 5, 1000}, {600, 10, 10000}};

std::size_t At(int share) { return static_cast<std::size_t>(share); }

// An order within the limits, in whole shares; else why it is refused.
OrderOutcome SizeOrder(std::optional<double> typed)
{
    // The outcome starts as Done, and only an order within the limits keeps it, cut to whole
    // shares: 2.7 typed gives 2, while 0.5 gives TooSmall.
    OrderOutcome o;
    if (!typed) {
        o.order = Order::NoCount;
    } else if (*typed < static_cast<double>(kLeastOrder)) {
        o.order = Order::TooSmall;
    } else if (*typed > static_cast<double>(kLargestOrder)) {
        o.order = Order::TooLarge;
    } else {
        o.count = std::floor(*typed);
    }
    return o;
}

}  // namespace

double SharesCost(const ShareDepotState& d, int share, double count) { return d.price[At(share)] * count; }

double MostSharesBought(const ShareDepotState& d, int share)
{
    const double price = d.price[At(share)];
    // One unit of the floored cash stays back, matching BuyShares' strict test: cash 1000.9 at
    // price 100 gives floor(999/100) = 9 shares, cost 900. A price of zero or less buys none.
    return price > 0 ? std::floor(std::max(0.0, std::floor(d.cash) - 1) / price) : 0;
}

Order BuyShares(ShareDepotState& d, int share, double count)
{
    int& held = d.held[At(share)];
    // The holding limit is checked before the money, so an order over it reports TooManyHeld
    // whatever the cash.
    if (held + count > kMostSharesHeld) return Order::TooManyHeld;
    const double cost = SharesCost(d, share, count);
    // The whole cash may not go: the cost must stay strictly below it.
    if (!(std::floor(cost) < std::floor(d.cash))) return cost <= d.cash ? Order::MoneyMustStay : Order::TooLittleMoney;
    // Reached only when floor(cost) < floor(cash): with cash 1000 at price 100, ten shares get
    // MoneyMustStay, eleven get TooLittleMoney, nine pass.
    held += static_cast<int>(count);
    d.cash = KeptAmount(std::floor(d.cash) - cost);
    d.value = KeptAmount(std::floor(d.value) + cost);
    return Order::Done;
}

Order SellShares(ShareDepotState& d, int share, double count)
{
    int& held = d.held[At(share)];
    if (!(count <= held)) return held > 0 ? Order::TooFewHeld : Order::NoneHeld;
    const double proceeds = SharesCost(d, share, count);
    held -= static_cast<int>(count);
    d.cash = KeptAmount(std::floor(d.cash) + proceeds);
    // Proceeds are at this week's price, so the value drops by what the shares fetch now.
    d.value = KeptAmount(std::floor(d.value) - proceeds);
    return Order::Done;
}

OrderOutcome BuyShares(Career& c, int share, std::optional<double> typed)
{
    ShareDepotState& d = *c.depot;
    OrderOutcome o = SizeOrder(typed);
    // Taken before the trade, so a refusal reports the holding as it stood.
    o.held = d.held[At(share)];
    bool moneyStops = false;
    if (o.order == Order::TooLarge) {
        // Over the largest order, the money is told too when the cash could not cover a million
        // shares either.
        moneyStops = !(std::floor(SharesCost(d, share, static_cast<double>(kLargestOrder))) < d.cash);
    }
    if (o.order == Order::Done) {
        o.cost = SharesCost(d, share, o.count);
        o.order = BuyShares(d, share, o.count);
        moneyStops = o.order == Order::TooLittleMoney || o.order == Order::MoneyMustStay;
    }
    if (moneyStops) {
        const double most = MostSharesBought(d, share);
        o.buys = most < 1 ? CashBuys::None : CashBuys::Some;
        o.mostBought = static_cast<long long>(most);
    }
    return o;
}

OrderOutcome SellShares(Career& c, int share, std::optional<double> typed)
{
    OrderOutcome o = SizeOrder(typed);
    o.held = c.depot->held[At(share)];
    if (o.order == Order::Done) o.order = SellShares(*c.depot, share, o.count);
    return o;
}

void OpenDepot(Career& c)
{
    auto& d = *c.depot;
    d.cash = KeptAmount(c.money->bank);
    d.value = KeptAmount(c.money->shares);
}

void UpdateSharePrices(Rules& r)
{
    auto& d = *r.career.depot;
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& s = kSteps[i];
        r.random.randomize();
        const long long draw = platform::roundHalfEven(r.random.next() * 100);
        // Draws below 50 lower the price by draw/divisor, the rest raise it by (draw−50)/divisor:
        // for share 0, draw 30 gives −0.1 and draw 80 gives +0.1, taking 200 to 180 or 220.
        double factor = draw < 50 ? -static_cast<double>(draw) / s.divisor : static_cast<double>(draw - 50) / s.divisor;
        const double p = d.price[i];
        // At the floor the price doubles; at the ceiling the factor −1 drives it to 0, which the
        // max below lifts to the floor.
        if (p <= s.floor) factor = 1;
        if (p >= s.ceiling) factor = -1;
        const int price = static_cast<int>(std::max<long long>(platform::roundHalfEven(p * factor + p), s.floor));
        d.price[i] = price;
        d.lowest[i] = std::min(d.lowest[i], price);
        d.highest[i] = std::max(d.highest[i], price);
    }
    double value = 0;
    // Each holding is valued at its new price, rounded, and the sum goes to ValueShares.
    for (std::size_t i = 0; i < std::size(kSteps); ++i) value += std::nearbyint(static_cast<double>(d.held[i]) * d.price[i]);
    ValueShares(r.career, value);
}

}  // namespace quindaro
