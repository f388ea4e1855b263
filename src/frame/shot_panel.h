#pragma once
// What the studio wall and the shot practice share beside their targets:
// the counters of hits and attempts, the power bar's row with its optimum
// marked, and the shot itself, counted and answered.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include "frame/shot_power_bar.h"
#include "game/shot_power.h"
#include "platform/form.h"

namespace quindaro {

class Game;

// Where a screen puts its panel.
struct ShotPanelPlaces {
    int hitsLeft, hitsTop;          // "Aciertos"
    int attemptsLeft, attemptsTop;  // "Intentos"
    int counterWidth;               // a counter's caption
    int numberOffset, numberWidth;  // its number, right of the caption's left
    int shotLeft, shotTop;          // "Tiro", over the bar
    int barLeft, barTop;            // the bar's track
    int optimumTop;                 // "Óptimo", under the optimum
    platform::Color captionColour;  // of "Tiro" and "Óptimo"
};

class ShotPanel {
public:
    struct Controls {
        platform::Label& hits;
        platform::Label& attempts;
        // (1) "Tiro", (2) "Óptimo", (3) "Intentos", (4) "Aciertos".
        platform::ControlArray<platform::Label>& captions;
        platform::Image& track;
        ShotPowerBar::Bar& bar;
        platform::Label& result;  // the last shot's result
    };
    ShotPanel(Game& g, ShotPowerBar& power, const Controls& c) : g_(g), power_(power), c_(c) {}

    // The screen's design: each control in its place, the counts at zero.
    void layOut(const ShotPanelPlaces& at);
    // The hold ends in a shot at the released power, counted and judged by
    // ShootAtTheTarget: answered «¡Acierto!» with its sound or «¡Fuera!»;
    // true for a hit.
    bool shoot();
    // Both counts back to zero.
    void reset();
    const ShotCount& count() const { return count_; }

private:
    void showCount();
    Game& g_;
    ShotPowerBar& power_;
    Controls c_;
    ShotCount count_;
};

}  // namespace quindaro
