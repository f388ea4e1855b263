#pragma once
// The chance screen: the player's own scoring chance.

#include <cstdint>

#include "platform/form.h"

namespace quindaro {

class Game;

class ChanceScreen : public platform::Form {
public:
    explicit ChanceScreen(Game& g);

    // The situation of the chance, set by the match engine.
    std::int16_t wasi = 0;
    // A chip shot has been chosen.
    bool mau = false;
    // The player's own goals in the running match.
    std::int16_t ntort = 0;

    platform::Label was, erg;                      // the scene's title and text
    platform::ControlArray<platform::Label> Label1;   // (1): number of the player's chance in the match
    platform::ControlArray<platform::Label> nT;       // skill values by skill
    platform::ControlArray<platform::Label> Label21;  // skill captions by skill
    platform::ControlArray<platform::Image> Image16;  // the twelve goal zones
    platform::Frame Frame1;                           // shot kind of the goal kick
    platform::CheckBox Check1;                        // fool the keeper at a penalty
    platform::CheckBox Check2;                        // dive at a corner
    // The pairs of choice buttons of the scenes that ask first.
    platform::ControlArray<platform::CommandButton> los, konter, fall, fallfl, losab, losfo;
    platform::CommandButton Command1;  // "Continuar": back to the match

    void Image16_MouseUp(int index, platform::MouseButton button, int shift, int x, int y);
    // Ends the chance: the match clock resumes play after a second.
    void Command1_Click();

protected:
    void design() override;
    void Form_Activate() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
