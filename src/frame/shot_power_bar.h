#pragma once
// The press-and-hold shot of the chance screen, the studio wall and the shot
// practice: press, the bar grows with each tick, release; the power of the
// hold by one rule (frame/shot_power.h), 23..27 hits. Holds are timed by
// the press's and release's input stamps.

#include "frame/twips_bar.h"
#include "platform/form.h"
#include "platform/hold.h"

namespace quindaro {

class Game;

// What differs between the screens that own a bar.
struct ShotBarStyle {
    int minimum;           // the bar's lowest value
    bool powerKeptAfterRelease;  // false: the power returns to 0 after the booking
};

class ShotPowerBar {
public:
    // The drawn bar, its pixels rounded down from its twips.
    using Bar = TwipsBar<TwipsRounding::Down>;
    ShotPowerBar(Game& g, platform::ProgressBar& schu, Bar& bar, ShotBarStyle style)
        : g_(g), schu_(schu), bar_(bar), style_(style) {}

    void press();
    void tick();
    // Ends the hold; true for a hit.
    bool release();
    // After the screen has booked the shot.
    void booked();
    // A box took the hold away: no shot, the bar back at rest.
    void cancel();
    // The bar at rest: `value`, drawn `twips` wide.
    void reset(int value, int twips);

    int widthTwips() const { return bar_.widthTwips(); }
    double power() const { return shotPower; }
    bool charging() const { return shotCharging == 1; }

    static constexpr int kRestTwips = Bar::kRestTwips;  // the bar at rest: one pixel

private:
    void draw(int value);
    Game& g_;
    platform::ProgressBar& schu_;
    Bar& bar_;
    ShotBarStyle style_;
    platform::Hold hold_;
    double shotPower = 0.0;
    int shotCharging = 0;
};

}  // namespace quindaro
