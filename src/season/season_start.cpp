// The season start: the title screen's button.

#include "season/title_screen.h"

namespace quindaro {

void TitleScreen::Command1_Click()
{
    // The next step comes with the seasons and tournaments.
}

}  // namespace quindaro
