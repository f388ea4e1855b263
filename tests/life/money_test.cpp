// The money model: which operation moves bank, possessions, shares and
// fortune, each through the screen or procedure that does it in the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "frame/navigation.h"
#include "life/casino_screen.h"
#include "life/money.h"
#include "life/private_life_screen.h"
#include "life/share_depot.h"
#include "life/share_depot_screen.h"
#include "state/money.h"
#include "support/game_rig.h"
#include "support/source_paths.h"

using testing_support::GameRig;

namespace {

struct Row {
    const char* operation;
    std::function<void(GameRig&)> run;
    const char* bank;
    const char* possessions;
    const char* shares;
    const char* fortune;
};

// Start: bank 12000.5, possessions 20000, shares 3000 and a fortune of
// 40000 that does not match them, so a recomputation shows.
void Start(GameRig& rig)
{
    testing_support::PlantMoney(rig.g(), {.bank = 12000.5, .possessions = 20000, .shares = 3000, .fortune = 40000});
    rig.g().privateLifeScreen->show();
}

TEST(MoneyModel, EachOperationMovesItsFields)
{
    const Row rows[] = {
        {"cash in", [](GameRig& r) { quindaro::BookCash(r.g(), 500); }, "12500.5", "20000", "3000", "40500"},
        {"cash out below zero", [](GameRig& r) { quindaro::BookCash(r.g(), -13000); }, "-999.5", "20000", "3000",
         "27000"},
        {"shop: small car", [](GameRig& r) { r.g().privateLifeScreen->Command1[1].click(); }, "2000", "30000", "3000", "40000"},
        {"depot: a buy, then back",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command2.click();
             g.shareDepotScreen->Text1[1].setText("10");  // 10 at 40
             g.shareDepotScreen->Command1[1].click();
             g.shareDepotScreen->Command3.click();
         },
         "11600", "20000", "3400", "40000"},
        {"depot: back without a trade",
         [](GameRig& r) {
             r.g().privateLifeScreen->Command2.click();
             r.g().shareDepotScreen->Command3.click();
         },
         "12000.5", "20000", "3000", "40000"},
        {"weekly price step",
         [](GameRig& r) {
             r.g().career.depot->held[0] = 100;
             r.platform.random.push({0.5, 0.5, 0.5, 0.5});  // no price moves
             quindaro::UpdateSharePrices(r.g());
         },
         "12000.5", "20000", "1400", "40000"},
        {"opening from the main menu", [](GameRig& r) { quindaro::PreparePrivateScreen(r.g()); }, "12000.5", "20000",
         "3000", "35000"},
        {"casino: 500 on red, red",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command1[0].click();
             g.casinoScreen->Text1.setText("500");
             r.platform.random.push({0.2, 0.1});
             g.casinoScreen->Image1[0].click();
         },
         "12500.5", "20000", "3000", "40500"},
        {"casino: 1.5 on black, zero",
         [](GameRig& r) {
             auto& g = r.g();
             g.privateLifeScreen->Command1[0].click();
             g.casinoScreen->Text1.setText("1.5");
             r.platform.random.push({0.9, 0.95});
             g.casinoScreen->Image1[1].click();
         },
         "11999", "20000", "3000", "39998.5"},
    };
    for (const auto& row : rows) {
        GameRig rig;
        rig.startTraining();
        Start(rig);
        row.run(rig);
        auto& life = *rig.g().privateLifeScreen;
        EXPECT_EQ(life.Label1[7].caption(), row.bank) << row.operation;
        EXPECT_EQ(life.Label1[8].caption(), row.possessions) << row.operation;
        EXPECT_EQ(life.sharesValue.caption(), row.shares) << row.operation;
        EXPECT_EQ(life.Label1[9].caption(), row.fortune) << row.operation;
        EXPECT_TRUE(rig.messages.empty()) << row.operation;
    }
}

// Large sums stay exact and never wrap round into negative money.
TEST(MoneyModel, LargeSumsDoNotWrap)
{
    GameRig rig;
    rig.startTraining();
    auto& g = rig.g();
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = 2147483000, .possessions = 2147483000, .shares = 2147483000});
    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(life.Label1[9].caption(), "6442449000");
    quindaro::BookCash(g, 40000);
    EXPECT_EQ(life.Label1[7].caption(), "2147523000");
    EXPECT_EQ(life.Label1[9].caption(), "6442489000");

    // Shares worth more than a 32-bit number holds.
    auto& depot = *g.career.depot;
    depot.price[3] = 9000;
    depot.held[3] = 300000;
    depot.held[2] = 1000000;
    depot.price[2] = 900;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g);
    EXPECT_EQ(life.sharesValue.caption(), "3600000000");  // 1e6 * 900 + 3e5 * 9000

    // A caption far beyond any whole number (a damaged saved game) is read
    // without harm.
    testing_support::PlantMoney(g, {.bank = 1e300});
    life.show();
    life.Command1[8].click();
    EXPECT_FALSE(life.Command1[8].enabled());
    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(life.Label1[9].caption().substr(0, 5), "1e+30");
}

// Only life/money.cpp writes the money, and only it sets the private-life
// screen's figures: elsewhere a field written, or a caption set, shows here
// with its file.
TEST(MoneyModel, OnlyTheMoneyFunctionsWriteIt)
{
    const std::regex alias(R"(auto&\s+(\w+)\s*=\s*\*?[\w.>-]*career\.money;)");
    const std::regex caption(R"((life\.|Form5->)(Label1\[[6-9]\]|vakt)\.setCaption)");
    const std::filesystem::path src = testing_support::SourceDir();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        if (path == src / "life" / "money.cpp") continue;
        ++files;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        // The patterns are searched only in a file that holds their words:
        // a name bound to the money holds "career.money;", a write "money",
        // a caption set "Label1[" or "vakt".
        std::smatch found;
        if (code.find("money") != std::string::npos) {
            // The money as `money.` or under any name it is bound to.
            std::string names = "money";
            if (code.find("career.money;") != std::string::npos) {
                for (std::sregex_iterator m(code.begin(), code.end(), alias), end; m != end; ++m) names += "|" + (*m)[1].str();
            }
            const std::regex written("\\b(" + names +
                                     R"()(\.|->)(salary|bank|possessions|shares|fortune)\s*([-+*/]?=[^=]|\+\+|--))");
            EXPECT_FALSE(std::regex_search(code, found, written)) << path << " writes «" << found.str() << "»";
        }
        if (code.find("Label1[") != std::string::npos || code.find("vakt") != std::string::npos) {
            EXPECT_FALSE(std::regex_search(code, found, caption)) << path << " sets «" << found.str() << "»";
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
