#pragma once
// The career's money (Career::money) and the few ways it moves. Every
// writer of salary, bank, possessions, shares or fortune goes through here,
// so the fortune never drifts from what the player owns:
// - cash gains and losses move bank and fortune alike;
// - moves between holdings (shop, depot) leave the fortune alone;
// - the fortune is recomputed from the holdings only when the private-life
//   screen is opened from the main menu and when a paid action is bought.
// Each move scores the fortune's points anew (ScoreTheFortune), whether or
// not the private-life screen was ever opened; the screen shows the figures
// when it comes up.

#include <string>
#include <string_view>

namespace quindaro {

struct Career;

// The most shares of one company a player may hold: at the highest price
// a share can reach, the four holdings together stay within what the money
// fields and a saved game keep.
inline constexpr double kMostSharesHeld = 2500000;

// An amount of money as a sentence or a price shows it, decimals kept and
// the euro sign after a blank: "1.002,7 €".
std::string MoneyText(double amount);
// The euro sign, as amounts of money show it after a blank.
inline constexpr std::string_view kEuro = "€";

// Why a payment was refused, with the two numbers compared: `what` says
// the price ("Esta compra cuesta"), then the money in the bank: «Esta
// compra cuesta 400 €, pero en el banco solo tienes 250 €.»
std::string TooLittleMoney(std::string_view what, double price, double bank);
// The title of such a refusal: the player may well have money, only not enough.
inline constexpr std::string_view kTooLittleMoneyTitle = "Saldo insuficiente";

// The most money any of the money fields holds, either way: a saved game
// keeps no larger figure, so every move stops there.
inline constexpr double kMostMoney = 1e12;

// The figure as the money keeps it: the 15 significant digits its
// caption and its saved line hold, within the ceiling either way.
double KeptAmount(double amount);

// Cash in (amount > 0) or out: bank and fortune both change by the amount.
void BookCash(Career& c, double amount);
// The same on bank and fortune each rounded down to whole euros first.
void BookCashOnWholeEuros(Career& c, double amount);

// The weekly salary from now on, and `paidNow` paid at once on whole euros
// (the break's weeks at a break, the rest of the break's pay on a raise
// taken during it).
void SetSalary(Career& c, long long weekly, long long paidNow);

// Fortune := shares + possessions + bank, each rounded down.
void RecomputeFortune(Career& c);

// A purchase in the shop: the price leaves the bank (rounded down first) and
// joins the possessions; the fortune stays.
void BuyPossession(Career& c, long long price);

// A paid action: the cost leaves the bank rounded down, and the fortune is
// recomputed.
void PayForAction(Career& c, long long cost);

// The week's share prices value the shares held anew; the fortune stays.
void ValueShares(Career& c, double value);

// The share depot closes: the shares' value and the cash its trades left
// (Career::depot) become shares and bank.
void TakeBackFromDepot(Career& c);

}  // namespace quindaro
