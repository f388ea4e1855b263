// The power bar: the button held on a goal zone loads it from the clock,
// the release shoots with the power of the hold, timed by the input's
// stamps when it has them. The power rule
// (game/shot_power.h) serves the studio wall and the shot practice too.

#include "chance/chance_engine.h"
#include "game/rules.h"
#include "game/shot_power.h"

namespace quindaro {

void ChanceEngine::Press(std::optional<double> stamp)
{
    s_.hold.press(stamp, r_.clock);
    s_.charging = true;
}

void ChanceEngine::Tick()
{
    if (!s_.charging) return;
    s_.power = PowerWhileHeld(s_.hold.elapsed(r_.clock));
    view_.ShowPower();
}

// The release reaches the zone that was pressed, wherever the pointer is.
void ChanceEngine::Release(int zone, std::optional<double> stamp)
{
    if (!s_.charging) return;  // a hold that a box has ended
    s_.charging = false;
    s_.power = PowerAtRelease(s_.hold.released(stamp, r_.clock));
    view_.ShowPower();
    s_.zonesOpen = false;
    if (situation::IsShot(s_.code)) ResolveShot(zone);
    view_.ShowChance();
}

void ChanceEngine::CancelPress()
{
    s_.charging = false;
    s_.power = 0;
    view_.ShowPower();
}

}  // namespace quindaro
