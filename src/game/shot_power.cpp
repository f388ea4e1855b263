// The power of a press-and-hold shot. A hold is timed from the press's input
// stamp to the release's, so a hold across midnight counts like any other and
// a busy machine does not add to it.

#include "game/shot_power.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

bool HitsTheTarget(int power) { return PowerDeviation(power) <= kWidestHit; }

bool ShootAtTheTarget(ShotCount& count, int power)
{
    const bool hit = HitsTheTarget(power);
    ++count.attempts;
    if (hit) ++count.hits;
    return hit;
}

}  // namespace quindaro
