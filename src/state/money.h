#pragma once
// Bank, fortune, possessions and the share depot, in euros.

#include <array>

namespace quindaro {

// Bank, fortune and what the player owns, in euros. Each figure keeps the
// 15 significant digits its line of a saved game holds; only the functions
// of life/money.h write them.
struct MoneyState {
    double salary = 750;     // the weekly salary, set by the club at each break; >= 0
    double bank = 750;       // the bank account; below 0 when overdrawn
    double possessions = 0;  // homes, cars, the plane, jewels and the watch, at their prices; >= 0
    double shares = 0;       // the shares held, at this week's prices; >= 0
    double fortune = 750;    // shares + possessions + bank, recomputed only on its occasions
    bool operator==(const MoneyState&) const = default;
};

// The share depot: the four shares' prices, what the player holds of
// each, and the bank and the shares' value as the trades leave them while
// the depot is open.
struct ShareDepotState {
    static constexpr int kShares = 4;  // Varelt, IV Inmuebles, DDM, MMW
    static constexpr std::array<int, kShares> kStartPrices{14, 40, 70, 120};  // a new career's
    // By share: the shares held, 0..2 500 000 (stuck), and the price this
    // week, the highest and the lowest it has had, whole euros, 1 and more
    // in play.
    std::array<int, kShares> held{};
    std::array<int, kShares> price = kStartPrices;
    std::array<int, kShares> highest = kStartPrices;
    std::array<int, kShares> lowest = kStartPrices;
    // The bank and the shares' value in euros while the depot is open (lq,
    // vermogen): opening takes them from the money, each trade moves money
    // between them, closing books them back (life/money.h).
    double cash = 0;
    double value = 0;
    bool operator==(const ShareDepotState&) const = default;
};

}  // namespace quindaro
