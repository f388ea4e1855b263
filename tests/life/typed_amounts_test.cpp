// What the user types into the depot's amount box and the casino's bet box:
// one table, both screens.

#include <gtest/gtest.h>

#include <string>

#include "support/game_rig.h"

using testing_support::GameRig;

namespace {

constexpr const char* kNoAmount = "Sin cantidad";

struct Row {
    const char* typed;
    // depot, buying share 1 at 40 with 1000 cash
    const char* depotTitle;  // "" for no message
    const char* depotBox;
    const char* held;
    const char* cash;
    // casino, red with a red ball, bank 1000
    const char* casinoTitle;
    const char* casinoText;
    const char* casinoBox;
    const char* bank;
};

const Row kRows[] = {
    {"", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"abc", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"12abc", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"0", kNoAmount, "0", "0", "1000", "Apuesta no válida", "La apuesta mínima es 1.", "0", "1000"},
    {"0.5", kNoAmount, "0", "0", "1000", "Apuesta no válida", "La apuesta mínima es 1.", "0.5", "1000"},
    {"0,99", kNoAmount, "0", "0", "1000", "Apuesta no válida", "La apuesta mínima es 1.", "0,99", "1000"},
    {"1", "", "1", "1", "960", "", "", "1", "1001"},
    {"2.7", "", "2.7", "2", "920", "", "", "2.7", "1002.7"},
    {"2,7", "", "2,7", "2", "920", "", "", "2,7", "1002.7"},
    {" 3 ", "", " 3 ", "3", "880", "", "", " 3 ", "1003"},
    {"-5", kNoAmount, "0", "0", "1000", "Apuesta no válida", "La apuesta mínima es 1.", "-5", "1000"},
    {"nan", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"inf", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"1e3", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"1e999", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"0x10", kNoAmount, "0", "0", "1000", kNoAmount, "Por favor, introduce una cantidad.", "", "1000"},
    {"24", "", "24", "24", "40", "", "", "24", "1024"},
    {"1000", "Sin dinero", "1000", "0", "1000", "", "", "1000", "2000"},  // the whole balance
    {"1500", "Sin dinero", "1500", "0", "1000", "Apuesta no válida", "No tienes suficiente dinero.", "1500", "1000"},
    {"100000.5", "Sin dinero", "100000.5", "0", "1000", "Apuesta máx. 100.000",
     "Por favor, introduce una cantidad de hasta 100.000.", "100000", "1000"},
    {"1000000.5", kNoAmount, "1000000", "0", "1000", "Apuesta máx. 100.000",
     "Por favor, introduce una cantidad de hasta 100.000.", "100000", "1000"},
    {"99999999999", kNoAmount, "1000000", "0", "1000", "Apuesta máx. 100.000",
     "Por favor, introduce una cantidad de hasta 100.000.", "100000", "1000"},
};

TEST(TypedAmounts, DepotBuy)
{
    for (const auto& r : kRows) {
        GameRig rig;
        auto& g = rig.g();
        g.Form5->Label1[7].setCaption("1000");
        g.Form5->show();
        g.Form5->Command2.click();
        auto& depot = *g.depot;
        depot.Text1[1].setText(r.typed);
        depot.Command1[1].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        if (*r.depotTitle) {
            ASSERT_EQ(rig.messages.size(), 1u) << what;
            EXPECT_EQ(rig.messages[0].title, r.depotTitle) << what;
            EXPECT_EQ(rig.messages[0].picture, 7) << what;
            if (std::string(r.depotTitle) == kNoAmount) {
                EXPECT_EQ(rig.messages[0].text, "Por favor, introduce una cantidad.") << what;
            }
        } else {
            EXPECT_TRUE(rig.messages.empty()) << what;
        }
        EXPECT_EQ(depot.Text1[1].text(), r.depotBox) << what;
        EXPECT_EQ(depot.stuck[1].caption(), r.held) << what;
        EXPECT_EQ(depot.lq.caption(), r.cash) << what;
    }
}

// Selling takes the same reading of the box as buying.
TEST(TypedAmounts, DepotSell)
{
    for (const auto& r : kRows) {
        if (*r.depotTitle && std::string(r.depotTitle) != kNoAmount) continue;  // money refusals are the buyer's
        GameRig rig;
        auto& g = rig.g();
        g.depot->stuck[1].setCaption("30");
        g.Form5->vakt.setCaption("1200");
        g.Form5->show();
        g.Form5->Command2.click();
        auto& depot = *g.depot;
        depot.Text1[1].setText(r.typed);
        depot.Command2[1].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        EXPECT_EQ(rig.messages.size(), *r.depotTitle ? 1u : 0u) << what;
        EXPECT_EQ(depot.Text1[1].text(), r.depotBox) << what;
        const long long sold = std::stoll(r.held);
        EXPECT_EQ(depot.stuck[1].caption(), std::to_string(30 - sold)) << what;
        EXPECT_EQ(depot.vermogen.caption(), std::to_string(1200 - 40 * sold)) << what;
    }
}

TEST(TypedAmounts, Casino)
{
    for (const auto& r : kRows) {
        GameRig rig;
        auto& g = rig.g();
        g.Form5->Label1[7].setCaption("1000");
        g.Form5->Label1[9].setCaption("1000");
        g.Form5->show();
        g.Form5->Command1[0].click();
        auto& casino = *g.frmcasino;
        casino.Text1.setText(r.typed);
        const bool spins = !*r.casinoTitle;
        if (spins) rig.platform.random.push({0.2, 0.3});
        casino.Image1[0].click();
        const std::string what = std::string("\"") + r.typed + "\"";
        if (spins) {
            EXPECT_TRUE(rig.messages.empty()) << what;
        } else {
            ASSERT_EQ(rig.messages.size(), 1u) << what;
            EXPECT_EQ(rig.messages[0].title, r.casinoTitle) << what;
            EXPECT_EQ(rig.messages[0].text, r.casinoText) << what;
            EXPECT_EQ(rig.messages[0].picture, 7) << what;
        }
        EXPECT_EQ(casino.Text1.text(), r.casinoBox) << what;
        EXPECT_EQ(g.Form5->Label1[7].caption(), r.bank) << what;
        EXPECT_EQ(g.Form5->Label1[9].caption(), r.bank) << what;
        EXPECT_EQ(g.Form5->Command1[0].enabled(), !spins) << what;
        EXPECT_EQ(casino.Command2.visible(), spins) << what;
    }
}

}  // namespace
