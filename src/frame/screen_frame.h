#pragma once
// The frame of the game screens: the player header along the top and the
// navigation bar of ten icons.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include "frame/framed_screen.h"
#include "platform/form.h"

namespace quindaro {

// Where the navigation bar's ten click areas lie, by icon index; the same on
// every screen that carries the bar, over the painted icons.
struct Rect {
    int left, top, width, height;
};
// Each caption, in the bar's one size, fits between its area's dividers
// (halfway to the neighbouring areas).
inline constexpr Rect kNavigationAreas[10] = {
    {48, 98, 72, 50},  {130, 98, 94, 50}, {234, 98, 88, 50},  {332, 98, 93, 50},  {435, 98, 76, 50},
    {521, 98, 61, 50}, {592, 98, 79, 50}, {791, 98, 110, 50}, {911, 98, 64, 50}, {681, 98, 100, 50},
};

// The header and the bar of one framed screen, among its controls.
class ScreenFrame {
public:
    // A click on the bar leads to the game's navigation.
    ScreenFrame(platform::Form& screen, Game& g);

    // Header captions and values.
    platform::Label playerCaption, nationCaption, ageCaption, clubCaption, strengthCaption;  // "Jugador:" "País:" "Edad:" "Equipo:" "Fuerza:"
    platform::Label playerName, playerNation, playerAge, playerClub, playerStrength;
    platform::Image nationFlag;
    // The navigation bar's click areas.
    platform::ControlArray<platform::Image> navigationAreas;

    // Header and bar into their design state.
    void design();
    // The career's player and his nation's flag.
    void show(Game& g);
};

}  // namespace quindaro
