// What the user types into the depot's amount box and the casino's bet box:
// one table, both screens.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "life/casino_screen.h"
#include "life/private_life_screen.h"
#include "life/share_depot.h"
#include "life/share_depot_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "savegame/career_state.h"
#include "savegame/saved_game.h"
#include "state/money.h"
#include "state/private_life.h"
#include "state/world.h"
#include "support/game_rig.h"

using testing_support::GameRig;

namespace {

// Every refusal says the limit the amount crossed, with its number.
constexpr const char* kNoAmount = "Falta la cantidad";
// Refusals for unreadable text name the whole allowed range; the below and above texts each name
// only the crossed bound.
constexpr const char* kDepotNoAmount =
    "Escribe cuántas acciones quieres comprar o vender: entre 1 y 1.000.000 por operación.";
constexpr const char* kDepotBelowText = "Tienes que comprar o vender al menos una acción.";
constexpr const char* kDepotAboveText = "El máximo por operación es de 1.000.000 de acciones.";
constexpr const char* kCasinoNoAmount = "Escribe cuánto quieres apostar: en esta mesa se apuesta de 1 € a 100.000 €.";
constexpr const char* kCasinoBelowText = "La apuesta mínima es de 1 €.";
constexpr const char* kCasinoAboveText = "La apuesta máxima en esta mesa es de 100.000 €.";

// Buying share 1 at 40 with 1000 cash.
struct DepotAnswer {
    const char* title;  // "" for no message
    std::string text;
    // The amount box's text after the click; the two fields below are share 1's held count and the
    // bank balance caption.
    const char* box;
    const char* held;
    const char* cash;
};
// Red with a red ball, bank 1000.
struct CasinoAnswer {
    const char* title;  // "" for a spin
    const char* text;
    const char* box;
    const char* bank;
};
// One typed string and what it must produce on the depot's buy and the casino's bet, so one table
// drives the DepotBuy, DepotSell and Casino tests.
struct Row {
    const char* typed;
    DepotAnswer depot;
    CasinoAnswer casino;
};

// Unreadable and below-one amounts reset the depot box to "0" and leave holding and cash
// untouched.
const DepotAnswer kDepotNone{kNoAmount, kDepotNoAmount, "0", "0", "1000"};
const DepotAnswer kDepotBelow{"Cantidad no válida", kDepotBelowText, "0", "0", "1000"};
// A buyer over one order's limit reads what his money buys too; a seller does not.
constexpr const char* kDepotAboveTitle = "Cantidad demasiado alta";
// The box is set to the limit, 1000000. The money sentence says 24 because 24 × 40 = 960 leaves
// 40, while 25 × 40 = 1000 would spend the whole balance, which the depot refuses.
const DepotAnswer kDepotAbove{kDepotAboveTitle,
                              std::string(kDepotAboveText) + " Con tu dinero puedes comprar como máximo 24 acciones.",
                              "1000000", "0", "1000"};
// The casino empties its box for unreadable text and writes 100000 into it when the bet is too
// high; the bank stays at 1000.
constexpr CasinoAnswer kCasinoNone{kNoAmount, kCasinoNoAmount, "", "1000"};
constexpr CasinoAnswer kCasinoAbove{"Apuesta demasiado alta", kCasinoAboveText, "100000", "1000"};
// A bet below 1 leaves the typed text in the box, however negative or long.
CasinoAnswer CasinoBelow(const char* box) { return {"Apuesta demasiado baja", kCasinoBelowText, box, "1000"}; }
// The cost is whole shares times 40, so "100000.5" gives 100000 × 40 = 4.000.000; the box keeps
// the typed text.
DepotAnswer DepotTooDear(const char* cost, const char* box)
{
    return {"Saldo insuficiente",
            std::string("Esta compra cuesta ") + cost +
                " €, pero en el banco solo tienes 1.000 €. Con tu dinero puedes comprar como máximo 24 acciones.",
            box, "0", "1000"};
}

// "2.7" and "2,7" both buy 2 shares (1000 − 80 = 920) but win 2.7 at the casino. "1000000" passes
// the order limit and fails only on cost, while "1000000.5" is refused as above the limit although
// its whole part is 1000000. Exponents, hex, "nan" and "inf" count as no amount.
const Row kRows[] = {
    {"", kDepotNone, kCasinoNone},
    {"abc", kDepotNone, kCasinoNone},
    {"12abc", kDepotNone, kCasinoNone},
    {"0", kDepotBelow, CasinoBelow("0")},
    {"0.5", kDepotBelow, CasinoBelow("0.5")},
    {"0,99", kDepotBelow, CasinoBelow("0,99")},
    {"1", {"", "", "1", "1", "960"}, {"", "", "1", "1001"}},
    {"2.7", {"", "", "2.7", "2", "920"}, {"", "", "2.7", "1002.7"}},
    {"2,7", {"", "", "2,7", "2", "920"}, {"", "", "2,7", "1002.7"}},
    {" 3 ", {"", "", " 3 ", "3", "880"}, {"", "", " 3 ", "1003"}},
    {"-5", kDepotBelow, CasinoBelow("-5")},
    {"nan", kDepotNone, kCasinoNone},
    {"inf", kDepotNone, kCasinoNone},
    {"1e3", kDepotNone, kCasinoNone},
    {"1e999", kDepotNone, kCasinoNone},
    {"0x10", kDepotNone, kCasinoNone},
    {"24", {"", "", "24", "24", "40"}, {"", "", "24", "1024"}},
    // the whole balance: the casino takes it, the depot keeps something back
    {"1000", DepotTooDear("40.000", "1000"), {"", "", "1000", "2000"}},
    {"1500", DepotTooDear("60.000", "1500"),
     {"Saldo insuficiente", "Quieres apostar 1.500 €, pero en el banco solo tienes 1.000 €.", "1500", "1000"}},
    {"100000.5", DepotTooDear("4.000.000", "100000.5"), kCasinoAbove},
    // one order's limit
    {"1000000", DepotTooDear("40.000.000", "1000000"), kCasinoAbove},
    {"1000000.5", kDepotAbove, kCasinoAbove},
    {"3000000", kDepotAbove, kCasinoAbove},
    {"99999999999", kDepotAbove, kCasinoAbove},
    // more digits than a number is read with: still too large, not missing
    {"99999999999999999999", kDepotAbove, kCasinoAbove},
    {"-99999999999999999999", kDepotBelow, CasinoBelow("-99999999999999999999")},
    {"3.000.000", kDepotNone, kCasinoNone},  // a point between thousands is no number the box reads
};

// The depot opened from the private life, with the money planted.
quindaro::ShareDepotScreen& OpenDepot(GameRig& rig, const testing_support::PlantedMoney& money)
{
    // Money goes in before the private-life screen is shown, and Command2 there opens the depot.
    auto& g = rig.g();
    testing_support::PlantMoney(g, money);
    g.privateLifeScreen->show();
    g.privateLifeScreen->Command2.click();
    return *g.shareDepotScreen;
}

// Each row gets a fresh rig, so no trade or message carries over to the next row.
TEST(TypedAmounts, DepotBuy)
{
    for (const auto& r : kRows) {
        GameRig rig;
        auto& depot = OpenDepot(rig, {.bank = 1000});
        depot.Text1[1].setText(r.typed);
        depot.Command1[1].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        if (*r.depot.title) {
            ASSERT_EQ(rig.messages.size(), 1u) << what;
            EXPECT_EQ(rig.messages[0].title, r.depot.title) << what;
            // Every refusal dialog in these tests uses picture 7.
            EXPECT_EQ(rig.messages[0].picture, 7) << what;
            EXPECT_EQ(rig.messages[0].text, r.depot.text) << what;
        } else {
            EXPECT_TRUE(rig.messages.empty()) << what;
        }
        EXPECT_EQ(depot.Text1[1].text(), r.depot.box) << what;
        EXPECT_EQ(depot.sharesHeld[1].caption(), r.depot.held) << what;
        EXPECT_EQ(depot.bankBalance.caption(), r.depot.cash) << what;
    }
}

// A buyer whose money buys more than one order may move reads only the limit.
TEST(TypedAmounts, DepotBuyOverTheLimitWithMoneyForMore)
{
    GameRig rig;
    // 100,000,000 at 40 buys far more than one order's 1,000,000 shares, so the refusal is the
    // bare limit text without the money sentence.
    auto& depot = OpenDepot(rig, {.bank = 100000000});
    depot.Text1[1].setText("3000000");
    depot.Command1[1].click();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].text, kDepotAboveText);
}

// Selling takes the same reading of the box as buying.
TEST(TypedAmounts, DepotSell)
{
    for (const auto& r : kRows) {
        // Rows with the insufficient-funds title test only the buyer's cash, so selling skips
        // them.
        if (std::string(r.depot.title) == "Saldo insuficiente") continue;  // money refusals are the buyer's
        GameRig rig;
        // Thirty shares of company 1 at 40 make the 1200 share value planted below.
        rig.g().career.depot->held[1] = 30;
        auto& depot = OpenDepot(rig, {.shares = 1200});
        depot.Text1[1].setText(r.typed);
        depot.Command2[1].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        ASSERT_EQ(rig.messages.size(), *r.depot.title ? 1u : 0u) << what;
        if (*r.depot.title) {
            const bool above = r.depot.title == std::string(kDepotAboveTitle);
            EXPECT_EQ(rig.messages[0].text, above ? kDepotAboveText : r.depot.text) << what;
        }
        EXPECT_EQ(depot.Text1[1].text(), r.depot.box) << what;
        // For every row kept here, the held column is the number of shares a buy moved, and the
        // same number must be sold. For example, "24" leaves 30 − 24 = 6 shares, and the value
        // drops from 1200 to 240.
        const long long sold = std::stoll(r.depot.held);
        EXPECT_EQ(depot.sharesHeld[1].caption(), std::to_string(30 - sold)) << what;
        EXPECT_EQ(depot.sharesValue.caption(), std::to_string(1200 - 40 * sold)) << what;
    }
}

TEST(TypedAmounts, Casino)
{
    for (const auto& r : kRows) {
        GameRig rig;
        auto& g = rig.g();
        testing_support::PlantMoney(g, {.bank = 1000, .fortune = 1000});
        g.privateLifeScreen->show();
        g.privateLifeScreen->Command1[0].click();
        auto& casino = *g.casinoScreen;
        casino.Text1.setText(r.typed);
        const bool spins = !*r.casino.title;
        // The two draws are queued only when a spin is expected, so a refused bet never has draws
        // waiting for it.
        if (spins) rig.platform.random.push({0.2, 0.3});
        casino.Image1[0].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        if (spins) {
            EXPECT_TRUE(rig.messages.empty()) << what;
        } else {
            ASSERT_EQ(rig.messages.size(), 1u) << what;
            EXPECT_EQ(rig.messages[0].title, r.casino.title) << what;
            EXPECT_EQ(rig.messages[0].text, r.casino.text) << what;
            EXPECT_EQ(rig.messages[0].picture, 7) << what;
        }
        EXPECT_EQ(casino.Text1.text(), r.casino.box) << what;
        EXPECT_EQ(testing_support::MoneyNow(g).bank, r.casino.bank) << what;
        // The fortune moves with the bank, so both must equal the expected balance.
        EXPECT_EQ(testing_support::MoneyNow(g).fortune, r.casino.bank) << what;
        // A refused bet keeps the casino open; after a spin the flag clears and Command2 becomes
        // visible.
        EXPECT_EQ(g.career.life->casinoOpen, !spins) << what;
        EXPECT_EQ(casino.Command2.visible(), spins) << what;
    }
}

}  // namespace

// The depot's trades on its screen: sums far beyond 32 bits, a holding as
// large as a save keeps, each refusal, and the screen as designed.
namespace {

// The depot opened from the private-life screen with this much cash.
void OpenWithCash(quindaro::Game& g, const char* cash)
{
    auto& life = *g.privateLifeScreen;
    // The cash string goes through platform::val, so amounts past 32 bits reach the bank exactly.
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
    // One million shares at 10,000 cost 10,000,000,000, which is beyond any 32-bit integer. Half
    // of the 20,000,000,000 is spent and half remains.
    g.career.depot->price[3] = 10000;
    OpenWithCash(g, "20000000000");
    depot.Text1[3].setText("1000000");
    depot.Command1[3].click();
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(depot.sharesHeld[3].caption(), "1000000");
    EXPECT_EQ(depot.bankBalance.caption(), "10000000000");
    EXPECT_EQ(depot.sharesValue.caption(), "10000000000");
    // Command3 returns to the private-life screen, which then shows the same ten-billion value.
    depot.Command3.click();
    EXPECT_EQ(life.sharesValue.caption(), "10000000000");

    g.career.depot->price[3] = 9999;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.999});
    quindaro::UpdateSharePrices(g.rules());
    // 10,832,000,000 over 1,000,000 shares is a price of 10,832.
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "10832000000");
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());  // above the ceiling: down to 10
    // After the second update the holding is worth 1,000,000 × 10.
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
    // Each million at 4 costs 4,000,000. The third order would reach 3,000,000 shares, over the
    // 2,500,000 cap, so it is refused and charges nothing. 500000 lands exactly on the cap, and
    // then even one share is refused.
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
            // The message's count of shares already held is built with the same counted-noun
            // helper the game uses.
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
    // The career is captured after Volver, and the guard count written through the pointer must
    // come back as 0.
    const auto lines = quindaro::SavedGameLines(quindaro::CaptureCareer(g.rules()), &guarded);
    EXPECT_EQ(guarded, 0);
    // The saved line at this position must carry the full 2,500,000-share holding.
    EXPECT_EQ(lines.at(static_cast<std::size_t>(quindaro::SavedQ(g.career.world->lastClubRow + 1) + 206 - 1)), "2500000");
}

// Members initialize in declaration order: the rig first, then g taken from it, then the depot
// screen taken from g. Moving rig below them would read a rig not yet built.
struct Depot {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::ShareDepotScreen& depot = *g.shareDepotScreen;

    Depot(const char* cash, const char* held = "0")
    {
        // The held count is planted in the depot, and its value is planted as held × 40, share 1's
        // price, so the two agree.
        g.career.depot->held[1] = std::stoi(held);
        testing_support::PlantMoney(g, {.shares = platform::val(held) * 40});
        OpenWithCash(g, cash);
        // The sound log is cleared after opening, so Trades can require that the buys and sells
        // themselves play nothing.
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
    // Cost equal to the cash is refused, and so is 400.9 cash against a cost of 400, while 401
    // buys and leaves 1. Fractional cash is dropped on a trade: 1000.5 buying 2 ends at 920, and
    // 100.5 selling 2 ends at 100 + 80 = 180. Selling "5.9" of 5 sells all 5.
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
        // Unlike the DepotBuy table, none of these rows resets the box, whether the trade succeeds
        // or is refused.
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

TEST(ShareDepot, LooksAsDesigned)
{
    GameRig rig;
    auto& depot = *rig.g().shareDepotScreen;
    EXPECT_EQ(depot.caption(), "Bolsa");
    EXPECT_EQ(depot.bankCaption.caption(), "Dinero en el banco:");
    EXPECT_EQ(depot.Command3.caption(), "Volver");
    // The labels come in pairs per company: Label1[8 + 2i] holds the name and Label1[7 + 2i] the
    // sector, so company 0 uses 8 and 7.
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
        // Before any price update, the current, highest and lowest prices all equal the starting
        // price.
        EXPECT_EQ(depot.currentPrice[i].caption(), prices[i]);
        EXPECT_EQ(depot.highestPrice[i].caption(), prices[i]);
        EXPECT_EQ(depot.lowestPrice[i].caption(), prices[i]);
        EXPECT_FALSE(depot.Image2[i].picture().empty());
    }
}

}  // namespace
