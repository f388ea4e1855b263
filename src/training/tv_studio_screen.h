#pragma once
// The television studio: the interview and the shooting wall.

#include "platform/form.h"

namespace quindaro {

class Game;

class TvStudioScreen : public platform::Form {
public:
    explicit TvStudioScreen(Game& g);

    platform::Label Label1;  // the headline
    platform::Label Label2;  // the question
    // 0 first answer, 1 second answer, 2 leave the studio.
    platform::ControlArray<platform::CommandButton> Command1;
    // (5): the journalist; the wall's targets join it.
    platform::ControlArray<platform::Image> Image1;

    void frage();  // the next question
    void Command1_Click(int index);
    void Image1_MouseUp(int index, platform::MouseButton button, int shift, int x, int y);

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

}  // namespace quindaro
