#pragma once
// What the game screens share: the player header along the top, the
// navigation bar of ten icons, and the quit question on Esc.

#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;

// Where the navigation bar's ten click areas lie, by icon index; the same on
// every screen that carries the bar, over the painted icons.
struct Rect {
    int left, top, width, height;
};
// Each caption, in the bar's one size, fits between its area's dividers
// (halfway to the neighbouring areas).
inline constexpr Rect kNavigationAreas[10] = {
    {55, 98, 76, 50},  {141, 98, 98, 50}, {249, 98, 91, 50},  {350, 98, 67, 50},  {427, 98, 80, 50},
    {517, 98, 64, 50}, {591, 98, 82, 50}, {796, 98, 113, 50}, {919, 98, 67, 50}, {683, 98, 103, 50},
};

// A screen with the player header and the navigation bar.
class FramedScreen : public platform::Form {
public:
    FramedScreen(Game& g, std::string name);

    // Header captions and values.
    platform::Label Label26, Label27, Label25, Label28, Label29;   // "Jugador:" "País:" "Edad:" "Equipo:" "Fuerza:"
    platform::Label Label41, Label81, Label51, Label101, Label61;  // name, nation, age, club, strength
    platform::Image Picture3;                                       // flag of the nation
    // The navigation bar's click areas.
    platform::ControlArray<platform::Image> Image2000;

    // Shows the career's player and his nation's flag.
    void ShowHeader();
    // A click on the bar: the main window's navigation does the rest.
    virtual void Image2000_Click(int index);

protected:
    // Header, bar and background into their design state; every framed
    // screen's design() starts with it.
    void designFrame(const std::string& background);
    // The quit question on Esc.
    void Form_KeyPress(int keyAscii) override;

    Game& g_;
};

// The quit question: Esc asks whether to end the game.
void ConfirmQuitOnEscape(Game& g, int keyAscii);
// The question itself, also asked by the window's close button.
void AskToQuit(Game& g);

}  // namespace quindaro
