#pragma once
// The press and television screen: statements and the resignation from the
// national team.

#include "frame/screen_frame.h"

namespace quindaro {

class PressScreen : public FramedScreen {
public:
    explicit PressScreen(Game& g);

    // (0): resign from the national team, or take the resignation back.
    platform::ControlArray<platform::CommandButton> Command1;

    void Command1_Click(int index);

protected:
    void design() override;
    void Form_Activate() override;
};

// The resignation button's caption for the resignation state `rueck`.
const char* ResignationCaption(int rueck);

}  // namespace quindaro
