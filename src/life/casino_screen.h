#pragma once
// The casino: one spin a week on red or black.

#include <string_view>

#include "platform/form.h"

namespace quindaro {

class Game;

// The red (0) and the black (1) field of the table picture; the click areas
// lie exactly over them.
struct CasinoField {
    int left, top, width, height;
};
inline constexpr CasinoField kCasinoFields[2] = {{70, 130, 280, 200}, {70, 350, 280, 200}};

// Said when the week's spin is played and the ball is asked for again.
inline constexpr std::string_view kOneSpinAWeek =
    "Ya has jugado en el casino esta semana. Vuelve la semana que viene.";
inline constexpr std::string_view kOneSpinAWeekTitle = "Una jugada por semana";

class CasinoScreen : public platform::Form {
public:
    explicit CasinoScreen(Game& g);

    platform::TextBox Text1;                         // the stake
    platform::ControlArray<platform::Image> Image1;  // (0) red, (1) black: click to spin
    // Hidden; their colours are the ball's for red (0) and black (1).
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Command2;  // the ball
    // (0) "Apuesta:", (1) the ball's caption, (2)..(4) the result's captions,
    // (5)..(7) stake, gain and total, (8) the game's name.
    platform::ControlArray<platform::Label> Label1;
    platform::CommandButton end;  // "Volver"
    platform::Label hint;  // in the result panel until the first spin: how to play

    void Image1_Click(int index);
    void end_Click();

protected:
    void design() override;
    void Form_Load() override;

private:
    void HideResult();
    Game& g_;
};

}  // namespace quindaro
