#pragma once
// The share depot's rules: the weekly price step, and the trades, which
// move money between the depot's cash and the shares' value while it is
// open (Career::depot); closing it books both into the money.

#include <optional>

namespace quindaro {

struct Career;
struct Rules;
struct ShareDepotState;

// The fewest and the most shares one order may move.
inline constexpr long long kLeastOrder = 1;
inline constexpr long long kLargestOrder = 1000000;

// What became of an order.
enum class Order {
    Done,
    NoCount,        // no number of shares was given
    TooSmall,       // fewer than kLeastOrder shares
    TooLarge,       // more than kLargestOrder shares
    TooManyHeld,    // the holding would pass kMostSharesHeld
    TooLittleMoney, // the cost is more than the cash
    MoneyMustStay,  // the cash covers the cost, but some money must stay in the bank
    TooFewHeld,     // more sold than held, and some held
    NoneHeld,       // a sale of a share not held at all
};

// What the cash buys of the share, told after a purchase it refused.
enum class CashBuys {
    Untold,  // nothing to tell: no purchase, or one the money did not stop
    None,    // not a single share
    Some,    // as many as OrderOutcome::mostBought
};

// An order the player gave, and what became of it.
struct OrderOutcome {
    Order order = Order::Done;
    double count = 0;  // the whole shares ordered, once within the limits
    double cost = 0;   // a purchase within the limits: what its shares cost
    long long held = 0;  // the shares of the company held when the order came
    // A purchase refused for its money, or over the largest order with cash
    // short of the largest order too (the money stops him before the limit
    // does): what the cash buys.
    CashBuys buys = CashBuys::Untold;
    long long mostBought = 0;  // with CashBuys::Some
};

// What `count` shares of `share` cost at this week's price.
double SharesCost(const ShareDepotState& d, int share, double count);
// The most shares of `share` the cash buys: their cost stays below it.
double MostSharesBought(const ShareDepotState& d, int share);

// Buy or sell `count` whole shares of `share` (0..3): the holding changes,
// and the cost or the proceeds move between the cash and the shares' value.
// The whole cash may not go: a purchase is refused unless its cost stays
// below the cash. A refused order changes nothing.
Order BuyShares(ShareDepotState& d, int share, double count);
Order SellShares(ShareDepotState& d, int share, double count);
// The player orders `typed` shares of `share` (none when he gave no number)
// on the career's open depot: an order moves kLeastOrder..kLargestOrder
// shares, the whole ones of what was typed; then it is bought or sold as
// above. The outcome says all that the refusal tells: the holding, and
// what the cash buys when the money stopped a purchase.
OrderOutcome BuyShares(Career& c, int share, std::optional<double> typed);
OrderOutcome SellShares(Career& c, int share, std::optional<double> typed);

// The depot opens: its cash and the shares' value are the money's.
void OpenDepot(Career& c);

// The weekly price step of the four shares; values the shares held anew.
void UpdateSharePrices(Rules& r);

}  // namespace quindaro
