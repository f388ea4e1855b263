#pragma once
// Shot practice: shooting at the wall with the power bar.

#include "platform/form.h"

namespace quindaro {

class Game;

class ShotPracticeScreen : public platform::Form {
public:
    explicit ShotPracticeScreen(Game& g);

    platform::Label Label1;            // "Entrenando"
    platform::Label treffer, Versuche; // hits and attempts
    platform::ControlArray<platform::Label> Label21;  // captions: (3) attempts, (4) hits
    platform::CommandButton Command1;  // "Terminando el entrenamiento"

    void Command1_Click();  // back to the main menu

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
