// What the user types into the depot's amount box and the casino's bet box:
// one table, both screens.

#include <gtest/gtest.h>

#include <string>

#include "life/casino_screen.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "state/money.h"
#include "state/private_life.h"
#include "support/game_rig.h"

using testing_support::GameRig;

namespace {

// Every refusal says the limit the amount crossed, with its number.
constexpr const char* kNoAmount = "Falta la cantidad";
constexpr const char* kDepotNoAmount =
    "Escribe cuántas acciones quieres comprar o vender: de 1 a 1.000.000 de una vez.";
constexpr const char* kDepotBelowText = "Tienes que comprar o vender al menos una acción.";
constexpr const char* kDepotAboveText = "Puedes comprar o vender como máximo 1.000.000 de acciones de una vez.";
constexpr const char* kCasinoNoAmount = "Escribe cuánto quieres apostar: en esta mesa se apuesta de 1 € a 100.000 €.";
constexpr const char* kCasinoBelowText = "La apuesta mínima es de 1 €.";
constexpr const char* kCasinoAboveText = "La apuesta máxima en esta mesa es de 100.000 €.";

// Buying share 1 at 40 with 1000 cash.
struct DepotAnswer {
    const char* title;  // "" for no message
    std::string text;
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
struct Row {
    const char* typed;
    DepotAnswer depot;
    CasinoAnswer casino;
};

const DepotAnswer kDepotNone{kNoAmount, kDepotNoAmount, "0", "0", "1000"};
const DepotAnswer kDepotBelow{"Cantidad no válida", kDepotBelowText, "0", "0", "1000"};
// A buyer over one order's limit reads what his money buys too; a seller does not.
constexpr const char* kDepotAboveTitle = "Orden demasiado grande";
const DepotAnswer kDepotAbove{kDepotAboveTitle,
                              std::string(kDepotAboveText) + " Con tu dinero puedes comprar como máximo 24 acciones.",
                              "1000000", "0", "1000"};
constexpr CasinoAnswer kCasinoNone{kNoAmount, kCasinoNoAmount, "", "1000"};
constexpr CasinoAnswer kCasinoAbove{"Apuesta demasiado alta", kCasinoAboveText, "100000", "1000"};
CasinoAnswer CasinoBelow(const char* box) { return {"Apuesta demasiado baja", kCasinoBelowText, box, "1000"}; }
DepotAnswer DepotTooDear(const char* cost, const char* box)
{
    return {"Saldo insuficiente",
            std::string("Esta compra cuesta ") + cost +
                " €, pero en el banco solo tienes 1.000 €. Con tu dinero puedes comprar como máximo 24 acciones.",
            box, "0", "1000"};
}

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
    {"3.000.000", kDepotNone, kCasinoNone},  // a point between thousands is no number the box reads
};

// The depot opened from the private life, with the money planted.
quindaro::ShareDepotScreen& OpenDepot(GameRig& rig, const testing_support::PlantedMoney& money)
{
    auto& g = rig.g();
    testing_support::PlantMoney(g, money);
    g.privateLifeScreen->show();
    g.privateLifeScreen->Command2.click();
    return *g.shareDepotScreen;
}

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
        if (std::string(r.depot.title) == "Saldo insuficiente") continue;  // money refusals are the buyer's
        GameRig rig;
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
        EXPECT_EQ(testing_support::MoneyNow(g).fortune, r.casino.bank) << what;
        EXPECT_EQ(g.career.life->casinoOpen, !spins) << what;
        EXPECT_EQ(casino.Command2.visible(), spins) << what;
    }
}

}  // namespace
