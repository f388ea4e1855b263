// The power bar: hold the mouse button on a goal zone, the bar grows every
// 100 ms, the release shoots with the power loaded. A hold is timed from the
// press's input stamp to the release's, so a hold across midnight counts
// like any other and a busy machine does not add to it.

#include <algorithm>
#include <cmath>

#include "chance/chance_screen.h"
#include "chance/goal_zones.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::roundHalfEven;

namespace {
constexpr int kMaxPower = 50;
constexpr int kTwipsPerPower = 125;

// Hundredths of a second held, read to the microsecond so that a hold of
// exactly 0.245 s comes to 24.5 and not to a hair above it.
double Hundredths(double seconds) { return std::round(seconds * 100.0 * 1e6) / 1e6; }
}  // namespace

int PowerWhileHeld(double seconds)
{
    const double p = std::clamp(Hundredths(seconds), 1.0, static_cast<double>(kMaxPower));
    return static_cast<int>(roundHalfEven(p));
}

int PowerAtRelease(double seconds)
{
    const double p = std::clamp(static_cast<double>(roundHalfEven(Hundredths(seconds))), 1.0,
                                static_cast<double>(kMaxPower));
    return static_cast<int>(p);
}

int PowerDeviation(int power) { return 2 * std::abs(power - kOptimalPower); }

void ChanceScreen::Image16_MouseDown(int, platform::MouseButton, int, int, int)
{
    shotHold.press(g_.stage(), g_.clock());
    shotCharging = 1;
}

void ChanceScreen::Timer1_Timer()
{
    if (shotCharging != 1) return;
    const double held = shotHold.elapsed(g_.clock());
    shotPower = std::clamp(Hundredths(held), 1.0, static_cast<double>(kMaxPower));
    schu.setValue(PowerWhileHeld(held));
    Image8.setWidthTwips(schu.value() * kTwipsPerPower);
}

// The release reaches the zone that was pressed, wherever the pointer is.
void ChanceScreen::Image16_MouseUp(int index, platform::MouseButton, int, int, int)
{
    if (shotCharging != 1) return;  // a hold that a box has ended
    shotCharging = 0;
    shotPower = PowerAtRelease(shotHold.released(g_.stage(), g_.clock()));
    schu.setValue(static_cast<int>(shotPower));
    Image8.setWidthTwips(schu.value() * kTwipsPerPower);
    EnableZones(false);
    if (situation::IsShot(wasi)) ResolveShot(index);
}

void ChanceScreen::Image16_PressLost()
{
    shotCharging = 0;
    shotPower = 0;
    schu.setValue(0);
    Image8.setWidthTwips(PowerBar::kRestTwips);
}

}  // namespace quindaro
