#pragma once
// The press-and-hold shot of the chance screen, the studio wall and the shot
// practice: press, the bar grows with each tick, release; the power of the
// hold by one rule (game/shot_power.h), and whether it hits by another
// that the release's power goes to. Holds are timed by the press's and
// release's input stamps.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include "frame/twips_bar.h"
#include "platform/form.h"
#include "platform/hold.h"

namespace quindaro {

class Game;

class ShotPowerBar {
public:
    // The drawn bar, its pixels rounded down from its twips.
    using Bar = TwipsBar<TwipsRounding::Down>;
    // `minimum`: the bar's lowest value, where a cancelled hold leaves it.
    ShotPowerBar(Game& g, platform::ProgressBar& gauge, Bar& bar, int minimum)
        : g_(g), gauge_(gauge), bar_(bar), minimum_(minimum) {}

    void press();
    void tick();
    // Ends the hold: the power released, as the bar draws it.
    int release();
    // A box took the hold away: no shot, the bar back at rest.
    void cancel();
    // The bar at rest: `value`, drawn `twips` wide.
    void reset(int value, int twips);

    int widthTwips() const { return bar_.widthTwips(); }
    bool charging() const { return shotCharging == 1; }

    static constexpr int kRestTwips = Bar::kRestTwips;  // the bar at rest: one pixel

private:
    void draw(int value);
    Game& g_;
    platform::ProgressBar& gauge_;
    Bar& bar_;
    int minimum_;
    platform::Hold hold_;
    int shotCharging = 0;
};

}  // namespace quindaro
