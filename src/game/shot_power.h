#pragma once
// The power of a press-and-hold shot, one rule for the chance screen, the
// studio wall and the shot practice: the time held in hundredths of a
// second, 1..50, and 25 is the optimum.

namespace quindaro {

inline constexpr int kMaxPower = 50;
inline constexpr int kOptimalPower = 25;
// The drawn bar's width per power unit.
inline constexpr int kTwipsPerPower = 125;

// The power of a hold of `seconds` while the button is still down, unrounded,
// 1..50.
double PowerHeld(double seconds);
// The power of a hold of `seconds` as a whole number. While the button is
// held the bar shows it rounded after the bounds; the release rounds first.
int PowerWhileHeld(double seconds);
int PowerAtRelease(double seconds);
// Twice the distance of the released power from the optimum, 0..50.
int PowerDeviation(int power);

// The widest deviation that still hits a target of the studio wall or the
// shot practice: a power of 23..27.
inline constexpr int kWidestHit = 4;
// A shot released at `power` hits the wall's or the practice's target.
bool HitsTheTarget(int power);

// The shots taken at the targets of the studio wall or the shot practice,
// and those that hit.
struct ShotCount {
    int hits = 0;
    int attempts = 0;
};

// A shot at a target released at `power`, counted in `count`: true for a
// hit.
bool ShootAtTheTarget(ShotCount& count, int power);

}  // namespace quindaro
