// The power bar: hold the mouse button on a goal zone, the bar grows every
// 100 ms, the release shoots with the power loaded. A hold is timed from the
// press's input stamp to the release's, so a hold across midnight counts
// like any other and a busy machine does not add to it. The power rule and
// the bar's steps (chance/shot_power_bar.h) serve the studio wall and the
// shot practice too.

#include "chance/shot_power.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chance/chance_screen.h"
#include "chance/goal_zones.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::roundHalfEven;

namespace {
// Hundredths of a second held, rounded to six decimals. A hold is the
// difference of two stamps or clock readings and lands a hair to either
// side of its true length: 0.245 s held may come to a hair below 24.5 or
// a hair above it. Rounded to six decimals it is 24.5 again, so the
// half-to-even rounding after it sees the hold as it was, whichever side
// the hair fell.
double Hundredths(double seconds) { return std::round(seconds * 100.0 * 1e6) / 1e6; }
}  // namespace

double PowerHeld(double seconds) { return std::clamp(Hundredths(seconds), 1.0, static_cast<double>(kMaxPower)); }

int PowerWhileHeld(double seconds) { return static_cast<int>(roundHalfEven(PowerHeld(seconds))); }

int PowerAtRelease(double seconds)
{
    const double p = std::clamp(static_cast<double>(roundHalfEven(Hundredths(seconds))), 1.0,
                                static_cast<double>(kMaxPower));
    return static_cast<int>(p);
}

int PowerDeviation(int power) { return 2 * std::abs(power - kOptimalPower); }

void ChanceScreen::Image16_MouseDown(int, platform::MouseButton, int, int, int) { bar.press(); }

void ChanceScreen::Timer1_Timer() { bar.tick(); }

// The release reaches the zone that was pressed, wherever the pointer is.
void ChanceScreen::Image16_MouseUp(int index, platform::MouseButton, int, int, int)
{
    if (!bar.charging()) return;  // a hold that a box has ended
    bar.release();
    EnableZones(false);
    if (situation::IsShot(wasi)) ResolveShot(index);
}

void ChanceScreen::Image16_PressLost() { bar.cancel(); }

}  // namespace quindaro
