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
#include "state/score.h"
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
        {"cash in", [](GameRig& r) { quindaro::BookCash(r.g().career, 500); }, "12500.5", "20000", "3000", "40500"},
        {"cash out below zero", [](GameRig& r) { quindaro::BookCash(r.g().career, -13000); }, "-999.5", "20000", "3000",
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
             quindaro::UpdateSharePrices(r.g().rules());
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
        const auto money = testing_support::MoneyNow(rig.g());
        EXPECT_EQ(money.bank, row.bank) << row.operation;
        EXPECT_EQ(money.possessions, row.possessions) << row.operation;
        EXPECT_EQ(money.shares, row.shares) << row.operation;
        EXPECT_EQ(money.fortune, row.fortune) << row.operation;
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
    quindaro::BookCash(g.career, 40000);
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "2147523000");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "6442489000");

    // Shares worth more than a 32-bit number holds.
    auto& depot = *g.career.depot;
    depot.price[3] = 9000;
    depot.held[3] = 300000;
    depot.held[2] = 1000000;
    depot.price[2] = 900;
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::UpdateSharePrices(g.rules());
    EXPECT_EQ(testing_support::MoneyNow(g).shares, "3600000000");  // 1e6 * 900 + 3e5 * 9000

    // A caption far beyond any whole number (a damaged saved game) is read
    // without harm.
    testing_support::PlantMoney(g, {.bank = 1e300});
    life.show();
    life.Command1[8].click();
    EXPECT_FALSE(life.Command1[8].enabled());
    quindaro::PreparePrivateScreen(g);
    EXPECT_EQ(life.Label1[9].caption().substr(0, 5), "1e+30");
}

// Each move of the money scores the fortune as it leaves it (a ten-thousandth,
// rounded half to even) and judges the career anew, with the private-life
// screen never loaded: the points read 99 before, which no fortune here gives.
TEST(MoneyModel, EachMoveScoresTheFortuneWithoutTheScreen)
{
    using quindaro::Game;
    const struct {
        const char* move;
        std::function<void(Game&)> run;
        double fortune;
        int points;
    } rows[] = {
        {"cash in", [](Game& g) { quindaro::BookCash(g.career, 14250); }, 15000, 2},
        {"cash out", [](Game& g) { quindaro::BookCash(g.career, -15750); }, -15000, -2},
        {"cash on whole euros", [](Game& g) { quindaro::BookCashOnWholeEuros(g.career, 24250.5); }, 25000.5, 3},
        {"a salary step paid at once", [](Game& g) { quindaro::SetSalary(g.career, 3000, 34250); }, 35000, 4},
        {"recomputed from the holdings",
         [](Game& g) {
             g.career.money->possessions = 10000;
             g.career.money->shares = 4999.9;
             quindaro::RecomputeFortune(g.career);
         },
         15749, 2},
        {"a paid action bought",
         [](Game& g) {
             g.career.money->bank = 45000;
             quindaro::PayForAction(g.career, 20000);
         },
         25000, 2},
        {"a purchase in the shop", [](Game& g) { quindaro::BuyPossession(g.career, 700); }, 750, 0},
        {"the shares valued", [](Game& g) { quindaro::ValueShares(g.career, 60000); }, 750, 0},
        {"the depot closed", [](Game& g) { quindaro::TakeBackFromDepot(g.career); }, 750, 0},
    };
    for (const auto& row : rows) {
        GameRig rig;
        auto& g = rig.g();
        auto& score = *g.career.score;
        score.fortune = 99;
        score.total = 250;
        score.verdict = "";
        row.run(g);
        EXPECT_EQ(g.career.money->fortune, row.fortune) << row.move;
        EXPECT_EQ(score.fortune, row.points) << row.move;
        EXPECT_EQ(score.verdict, "Jugador discreto") << row.move;
        EXPECT_FALSE(g.privateLifeScreen.object().isLoaded()) << row.move;
    }
}

// Only life/money.cpp writes the money, and no file but the private-life
// screen's own sets its figures: elsewhere a field written, or a caption
// set, shows here with its file.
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
