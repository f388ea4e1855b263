// The money model: each move of the money scores the fortune, and only the
// money functions write it. (Each operation as the screens run it:
// life/private_life_test.cpp.)

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "life/money.h"
#include "state/money.h"
#include "state/score.h"
#include "support/rules_rig.h"
#include "support/source_paths.h"

using testing_support::RulesRig;

namespace {

// Each move of the money scores the fortune as it leaves it (a ten-thousandth,
// rounded half to even) and judges the career anew, no screen there to
// show it: the points read 99 before, which no fortune here gives.
TEST(MoneyModel, EachMoveScoresTheFortuneWithoutTheScreen)
{
    using quindaro::Rules;
    const struct {
        const char* move;
        std::function<void(Rules&)> run;
        double fortune;
        int points;
    } rows[] = {
        {"cash in", [](Rules& r) { quindaro::BookCash(r.career, 14250); }, 15000, 2},
        {"cash out", [](Rules& r) { quindaro::BookCash(r.career, -15750); }, -15000, -2},
        {"cash on whole euros", [](Rules& r) { quindaro::BookCashOnWholeEuros(r.career, 24250.5); }, 25000.5, 3},
        {"a salary step paid at once", [](Rules& r) { quindaro::SetSalary(r.career, 3000, 34250); }, 35000, 4},
        {"recomputed from the holdings",
         [](Rules& r) {
             r.career.money->possessions = 10000;
             r.career.money->shares = 4999.9;
             quindaro::RecomputeFortune(r.career);
         },
         15749, 2},
        {"a paid action bought",
         [](Rules& r) {
             r.career.money->bank = 45000;
             quindaro::PayForAction(r.career, 20000);
         },
         25000, 2},
        {"a purchase in the shop", [](Rules& r) { quindaro::BuyPossession(r.career, 700); }, 750, 0},
        {"the shares valued", [](Rules& r) { quindaro::ValueShares(r.career, 60000); }, 750, 0},
        {"the depot closed", [](Rules& r) { quindaro::TakeBackFromDepot(r.career); }, 750, 0},
    };
    for (const auto& row : rows) {
        RulesRig rig;
        auto& score = *rig.career.score;
        score.fortune = 99;
        score.total = 250;
        score.verdict = "";
        row.run(rig.rules());
        EXPECT_EQ(rig.career.money->fortune, row.fortune) << row.move;
        EXPECT_EQ(score.fortune, row.points) << row.move;
        EXPECT_EQ(score.verdict, "Jugador discreto") << row.move;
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
