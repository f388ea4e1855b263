#pragma once
// The career's money a case starts from, and the money as the private-life
// screen writes each figure: for a rule's test on RulesRig as for a
// screen's test on GameRig (support/game_rig.h shows them there).

#include <optional>
#include <string>

namespace quindaro {
struct Career;
struct Rules;
}  // namespace quindaro

namespace testing_support {

// The figures given go into the career, and the fortune is scored as each
// move of the money scores it.
struct PlantedMoney {
    std::optional<double> salary = std::nullopt, bank = std::nullopt, possessions = std::nullopt,
                          shares = std::nullopt, fortune = std::nullopt;
};
void PlantMoney(quindaro::Rules& r, const PlantedMoney& m);

// The career's money, each figure written as the private-life screen
// shows it: what a rule left, read without the screen.
struct MoneyFigures {
    std::string salary, bank, possessions, shares, fortune;
};
MoneyFigures MoneyNow(const quindaro::Career& career);

}  // namespace testing_support
