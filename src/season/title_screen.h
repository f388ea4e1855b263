#pragma once
// The title screen at the season end: champions, cup winners, promotion and
// relegation of every league.

#include <array>

#include "platform/form.h"

namespace quindaro {

class Game;

class TitleScreen : public platform::Form {
public:
    explicit TitleScreen(Game& g);

    platform::CommandButton Command1;
    platform::ControlArray<platform::Image> Image1;  // 0..9 the countries' flags

    // The season's titles of the player's league and the cups.
    platform::Label tme, tpo, tch, tue, tfu, ttor;
    platform::ControlArray<platform::Label> tauf, tab;  // promoted, relegated (0..2)
    // The national tournament's name and winner, hidden until one ends.
    platform::Label weltu, welt;
    platform::ControlArray<platform::Label> Label2;  // captions
    platform::ControlArray<platform::Label> Label1;  // one country's outcome (0..7)

    // The other leagues' outcome, drawn at each activation: per country (in
    // league-country order) a row of its world-league clubs, 100 = none.
    static constexpr int kNoClub = 100;
    std::array<int, 10> championRow{}, cupWinnerRow{};
    std::array<int, 10> relegatedRow1{}, relegatedRow2{}, relegatedRow3{};
    std::array<int, 10> promotedRow1{}, promotedRow2{}, promotedRow3{};

    void Command1_Click();
    void Image1_Click(int index);

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
