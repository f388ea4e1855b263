#pragma once
// The private life: health, family, possessions, the private life screen's copy of the age.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quindaro {

// The player's health; saved games hold its word («sano», «lesionado»,
// «sancionado»).
enum class Health : std::uint8_t { Fit, Injured, Suspended };

// The partner's mood while single.
inline constexpr std::int16_t kNoMood = -1;

// The private life: health and cards, the family, the private coach, what
// the player owns and the doors open this week.
struct PrivateLifeState {
    Health health = Health::Fit;
    std::int16_t weeksOut = 0;     // weeks an injury or suspension still lasts, >= 0; 0 when fit
    std::int16_t yellowCards = 0;  // league yellow cards since the last suspension, 0..5
    bool married = false;          // saved as «soltero» or «Casado con»
    std::string partner = "-";     // the wife's name; «-» while single
    // The partner's mood, a row of the mood table from 0 (angry) to 7
    // (absolutely happy), or kNoMood; saved games hold its word.
    std::int16_t mood = kNoMood;
    // The partner's satisfaction: a purchase or a week's news moves it; the
    // mood follows it from 0 to 7, and opening the private life brings it
    // back into 0..8.
    std::int16_t satisfaction = 0;
    std::int16_t children = 0;      // 0..4
    bool coachTicked = false;       // the box that hires the private coach
    std::int16_t coachHired = 0;    // 1 while he is hired: fitness comes back after a match
    double coachCharge = 0;         // his weekly charge in euros, booked each pay day: -700 or 0
    bool riskyInvestments = false;  // the finance news may bring big gains and losses
    // What the player owns: car 0..3, home 0..4; plane, watch and jewels 0..1.
    std::int16_t car = 0, home = 0, plane = 0, watch = 0, jewels = 0;
    bool casinoOpen = true;       // one spin a week
    std::array<bool, 10> shopOpen = {true, true, true, true, true, true, true, true, true, true};  // until bought
    bool paidActionsOpen = true;  // once a week
    bool operator==(const PrivateLifeState&) const = default;
};

// The private life screen's own copy of the player's age, in years: set
// with his age at the career's start and at each birthday; a saved game
// keeps it on a line of its own. None before the set-up gives an age.
struct PrivateLifeCopyState {
    std::optional<int> age;
    bool operator==(const PrivateLifeCopyState&) const = default;
};

}  // namespace quindaro
