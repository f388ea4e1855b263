/*
 * Drives the hold with press, then repeated ticks, then release or cancel. The shotCharging flag
 * gates tick, so growth happens only between a press and its end. Each draw sets the gauge first
 * and sizes the bar from the gauge's value.
 */
#include "frame/shot_power_bar.h"

#include "game/game.h"
#include "game/shot_power.h"

namespace quindaro {

void ShotPowerBar::press()
{
    hold_.press(g_.stage().inputStamp(), g_.clock());
    shotCharging = 1;
}

void ShotPowerBar::tick()
{
    // Ticks outside a hold change nothing.
    if (shotCharging != 1) return;
    const double held = hold_.elapsed(g_.clock());
    draw(PowerWhileHeld(held));
}

int ShotPowerBar::release()
{
    shotCharging = 0;
    const double held = hold_.released(g_.stage().inputStamp(), g_.clock());
    draw(PowerAtRelease(held));
    // This returns the gauge's value after draw, so the shot uses the same power the bar shows.
    return gauge_.value();
}

void ShotPowerBar::cancel()
{
    shotCharging = 0;
    reset(minimum_, kRestTwips);
}

void ShotPowerBar::reset(int value, int twips)
{
    gauge_.setValue(value);
    bar_.setWidthTwips(twips);
    // A width of zero or less hides the bar.
    bar_.setVisible(twips > 0);
}

void ShotPowerBar::draw(int value)
{
    gauge_.setValue(value);
    reset(value, gauge_.value() * kTwipsPerPower);
}

}  // namespace quindaro
