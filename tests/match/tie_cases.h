#pragma once
// The ends of a tie the rule's test and the screen's test play: extra
// time's score ending the tie or going to penalties, and the shoot-outs
// with their totals and verdicts.

#include "state/match_kind.h"

namespace tie_cases {

// The end of extra time by its score, in a national-cup tie and in a
// European tie's second leg.
struct ExtraTimeEnd {
    const char* name;
    quindaro::MatchKind kind;
    const char* own;
    const char* opponent;
    bool penalties;
};
inline constexpr ExtraTimeEnd kExtraTimeEnds[] = {
    {"cup tie won", quindaro::MatchKind::Cup, "2", "1", false},
    {"cup tie lost", quindaro::MatchKind::Cup, "1", "2", false},
    {"cup tie level", quindaro::MatchKind::Cup, "1", "1", true},
    {"European tie won", quindaro::MatchKind::EuropeanCup, "3", "2", false},
    {"European tie lost", quindaro::MatchKind::EuropeanCup, "0", "1", false},
    {"European tie level", quindaro::MatchKind::EuropeanCup, "2", "2", true},
};

// The shoot-out: the loser's penalties k (0 to 4) and the winner's k + 1 on
// top of the level score, the home side first.
struct ShootOut {
    const char* level;
    double penalties, winner;
    const char* own;
    const char* opponent;
    const char* venue;
    const char* top;  // the box's upper side
    const char* verdict;
};
inline constexpr const char* kHome = "Partido en casa";
inline constexpr const char* kAway = "Partido fuera de casa";
inline constexpr ShootOut kShootOuts[] = {
    {"0", 0.0, 0.0, "1", "0", kHome, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
    {"2", 0.99, 0.9, "6", "7", kHome, "Club A", "Mala suerte: perdéis 4-5 en los penaltis."},
    {"1", 0.125, 0.5, "2", "1", kHome, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
    {"1", 0.5, 0.51, "3", "4", kHome, "Club A", "Mala suerte: perdéis 2-3 en los penaltis."},
    {"9", 0.0, 0.3, "10", "9", kHome, "Club A", "¡Qué suerte! Ganáis 1-0 en los penaltis."},
    {"8", 0.3, 0.2, "10", "9", kHome, "Club A", "¡Qué suerte! Ganáis 2-1 en los penaltis."},
    {"1", 0.99, 0.2, "6", "5", kAway, "Club B", "¡Qué suerte! Ganáis 4-5 en los penaltis."},
    {"1", 0.5, 0.9, "3", "4", kAway, "Club B", "Mala suerte: perdéis 3-2 en los penaltis."},
};

}  // namespace tie_cases
