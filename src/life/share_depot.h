#pragma once
// The share depot's rules: the weekly price step, and the trades, which
// move money between the depot's cash and the shares' value while it is
// open (Career::depot); closing it books both into the money.

namespace quindaro {

class Game;
struct ShareDepotState;

// What became of an order.
enum class Order { Done, TooManyHeld, TooLittleMoney, TooFewHeld };

// What `count` shares of `share` cost at this week's price.
double SharesCost(const ShareDepotState& d, int share, double count);
// The most shares of `share` the cash buys: their cost stays below it.
double MostSharesBought(const ShareDepotState& d, int share);

// Buy or sell `count` whole shares of `share` (0..3): the holding changes,
// and the cost or the proceeds move between the cash and the shares' value.
// A refused order changes nothing.
Order BuyShares(ShareDepotState& d, int share, double count);
Order SellShares(ShareDepotState& d, int share, double count);
// The same on the career's open depot.
Order BuyShares(Game& g, int share, double count);
Order SellShares(Game& g, int share, double count);

// The depot opens: its cash and the shares' value are the money's.
void OpenDepot(Game& g);

// The weekly price step of the four shares; values the shares held anew.
void UpdateSharePrices(Game& g);

}  // namespace quindaro
