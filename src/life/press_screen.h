#pragma once
// The press and television screen: six statements, each once per half
// season, and the report of the last one.

#include "frame/framed_screen.h"

namespace quindaro {

class PressScreen : public FramedScreen {
public:
    explicit PressScreen(Game& g);

    // (0) resign from the national team or take it back, (1) complain about
    // the coach, (2) praise the coach, (3) praise the fans, (4) criticise
    // the fans, (5) appear on television.
    platform::ControlArray<platform::CommandButton> Command1;
    platform::Label Label1;  // the press report (Career::press)
    platform::Label Label2;  // the once-per-half notice
    platform::Label Label3;  // the card's heading, over its green rule

    void Command1_Click(int index);
    // The screen shows which statements are open and the last report.
    void ShowPress();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Resignation();
    void PressStatement(int index);
    void TvAppearance();
};

// The resignation button's caption while the player has resigned (1) or not.
const char* ResignationCaption(int resigned);

}  // namespace quindaro
