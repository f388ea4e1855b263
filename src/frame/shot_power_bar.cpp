#include "frame/shot_power_bar.h"

#include "frame/shot_power.h"
#include "game/game.h"

namespace quindaro {

void ShotPowerBar::press()
{
    hold_.press(g_.stage(), g_.clock());
    shotCharging = 1;
}

void ShotPowerBar::tick()
{
    if (shotCharging != 1) return;
    const double held = hold_.elapsed(g_.clock());
    shotPower = PowerHeld(held);
    draw(PowerWhileHeld(held));
}

bool ShotPowerBar::release()
{
    shotCharging = 0;
    const double held = hold_.released(g_.stage(), g_.clock());
    shotPower = PowerAtRelease(held);
    draw(static_cast<int>(shotPower));
    return PowerDeviation(schu_.value()) <= 4;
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
    reset(value, schu_.value() * kTwipsPerPower);
}

}  // namespace quindaro
