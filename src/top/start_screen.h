#pragma once
// The first window: the splash, the display-mode decision, and later the
// exit dialog.

#include <cstdint>

#include "platform/form.h"
#include "platform/services.h"

namespace quindaro {

class Game;

class StartScreen : public platform::Form {
public:
    explicit StartScreen(Game& g);

    platform::Image Image1;   // logo
    platform::Label Label2, Label3, Label4;  // credit lines
    platform::CommandButton Label5;   // "Salir del juego"
    platform::CommandButton Label6;   // "Seguir jugando"
    platform::Label Label7;           // the exit dialog's question

    // The mode record and the walk through the platform's modes; they live
    // with the screen object, not its window.
    platform::DisplayMode displayModeRecord;
    std::int32_t enumModeIndex = 0;
    std::int32_t enumResult = 0;

    void Form_Click() override;  // the start-up decision
    void MeasureScreen();
    void Command1_Click();       // switch, then the set-up screen
    void Command3_Click();       // keep the mode, then the set-up screen
    void Command4_Click();       // close the exit dialog
    void Label5_Click();         // "Salir del juego": the end of the program
    void Label6_Click();         // "Seguir jugando"
    void ShowExitDialog();       // the exit dialog over the start picture

protected:
    void design() override;

private:
    void walkModes();
    Game& g_;
};

// True when the measured desktop is about 1024 x 768.
bool DesktopFits(int width, int height);

// The main window's "Salir del juego": shows the start-up screen as the
// exit dialog.
void OpenExitDialog(Game& g);

// The way out of the program (the exit dialog's, the quit question's): the
// display back to the desktop measured at the start if the game switched
// it, then the end. It does not return.
[[noreturn]] void EndProgram(Game& g);

}  // namespace quindaro
