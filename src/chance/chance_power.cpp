// The chance screen's power bar: hold the mouse button on a goal zone, the
// bar grows every 100 ms, the release shoots with the power loaded. The power
// rule and the bar's steps (frame/shot_power_bar.h) serve the studio wall and
// the shot practice too.

#include "chance/chance_screen.h"
#include "chance/goal_zones.h"

namespace quindaro {

void ChanceScreen::Image16_MouseDown(int, platform::MouseButton, int, int, int) { bar.press(); }

void ChanceScreen::Timer1_Timer() { bar.tick(); }

// The release reaches the zone that was pressed, wherever the pointer is.
void ChanceScreen::Image16_MouseUp(int index, platform::MouseButton, int, int, int)
{
    if (!bar.charging()) return;  // a hold that a box has ended
    bar.release();
    EnableZones(false);
    if (situation::IsShot(situationCode)) ResolveShot(index);
}

void ChanceScreen::Image16_PressLost() { bar.cancel(); }

}  // namespace quindaro
