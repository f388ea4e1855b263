/*
 * Times a held press as shot power. Press starts the hold, each tick while charging draws the
 * hundredths held so far, clamped to 1..50, and release fixes the final power. Release returns
 * true when the gauge lies within 2 of kOptimalPower.
 */
#include "training/shot_power_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

namespace {
constexpr double kMaxPower = 50;
constexpr int kTwipsPerPower = 125;

// Hundredths of a second, read to the microsecond so that 0.235 s comes to
// 23.5 and not to a hair below it.
double Hundredths(double seconds) { return std::round(seconds * 100.0 * 1e6) / 1e6; }
}  // namespace

void ShotPowerBar::press()
{
    hold_.press(g_.stage(), g_.clock());
    shotCharging = 1;
}

void ShotPowerBar::tick()
{
    if (shotCharging != 1) return;
    // A hold of 0.005 s gives 0.5, which is raised to 1; a hold of 0.8 s gives 80, which is cut to
    // 50.
    shotPower = std::clamp(Hundredths(hold_.elapsed(g_.clock())), 1.0, kMaxPower);
    draw(static_cast<int>(platform::roundHalfEven(shotPower)));
}

bool ShotPowerBar::release()
{
    shotCharging = 0;
    const double held = hold_.released(g_.stage(), g_.clock());
    // Rounding is half to even: 23.5 hundredths become 24, and 22.5 become 22.
    shotPower = std::clamp(static_cast<double>(platform::roundHalfEven(Hundredths(held))), 1.0, kMaxPower);
    draw(static_cast<int>(shotPower));
    const int deviation = 2 * std::abs(schu_.value() - kOptimalPower);
    return deviation <= 4;
}

void ShotPowerBar::booked()
{
    if (!style_.powerKeptAfterRelease) shotPower = 0;
}

void ShotPowerBar::cancel()
{
    shotCharging = 0;
    shotPower = 0;
    reset(style_.minimum, kRestTwips);
}

void ShotPowerBar::reset(int value, int twips)
{
    schu_.setValue(value);
    bar_.setWidthTwips(twips);
    bar_.setVisible(twips > 0);
}

void ShotPowerBar::draw(int value)
{
    schu_.setValue(value);
    // The width follows the gauge's stored value at 125 twips per unit, so 20 gives 2500 twips; a
    // width of 0 hides the bar.
    reset(value, schu_.value() * kTwipsPerPower);
}

}  // namespace quindaro
