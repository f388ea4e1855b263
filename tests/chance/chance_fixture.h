#pragma once
// A league match whose next chance is the player's, on the chance screen,
// with helpers to shoot and to continue.

#include <initializer_list>

#include "chance/chance_screen.h"
#include "match/match_fixture.h"

namespace chance_testing {

inline constexpr double kToTheScreen = 0.5;  // the chance goes to the chance screen
inline constexpr double kMiss = 0.1;         // a run gets past; a long shot: the defence blocks
inline constexpr double kStays = 0.1;        // "Continuar" does not substitute
inline constexpr double kOff = 0.9;          // ... or does, when due

inline constexpr platform::Color kRed = platform::Color::rgb(255, 0, 0);
inline constexpr platform::Color kGrey = platform::Color::rgb(128, 128, 128);
inline constexpr platform::Color kDarkGrey = platform::Color::rgb(64, 64, 64);

// The draw that gives situation row r (0..22).
inline double Row(int r) { return r == 0 ? 0.0 : r / 22.0; }

struct Chance : match_testing::Match {
    quindaro::ChanceScreen& cs = *g.chanceScreen;

    Chance()
    {
        const char* values[6] = {"40", "50", "60", "30", "45", "55"};  // a total of 280
        for (int i = 0; i < 6; ++i) testing_support::PlantSkill(g, i, values[i]);
    }
    // Plays on to the player's chance (kicking off, or after the last
    // chance) and opens the screen at row r.
    void open(int r)
    {
        ownChance();
        draws({kToTheScreen, Row(r)});
        if (m.start.visible()) m.start.click();
        advance(2.2 + g.settings.waitAfterChance);
    }
    // Holds zone `zone` for `seconds` and releases it; `outcome` is the draw
    // of the shot, none when the situation resolves nothing.
    void shoot(int zone, double seconds, std::initializer_list<double> outcome)
    {
        cs.Image16[zone].mouseDown(platform::MouseButton::Left, 0, 3, 3);
        advance(seconds);
        draws(outcome);
        cs.Image16[zone].mouseUp(platform::MouseButton::Left, 0, 3, 3);
    }
    void next(double draw = kStays)
    {
        draws({draw});
        cs.Command1.click();
    }
};

}  // namespace chance_testing
