#pragma once
// A match's competition, venue and strengths, as the records name them.

#include <cstdint>

namespace quindaro {

// The next match's competition, as the season screen and the match screen
// head it; saved games keep its word.
enum class NextMatchKind : std::uint8_t {
    League,
    Cup,
    ChampionsLeague,
    UefaCup,
    Qualifier,      // the national team's qualifying match
    International,  // the national team's friendly
    EuroCup,
    WorldCup,
    InterCup,
};

// Where the next match is played; a tournament's matches
// are played at its own stadium.
enum class Venue : std::uint8_t { Home, Away, EuroCupStadium, WorldCupStadium };

// A strength in the next match's record: a whole number once known; saved
// games keep "-" before it is, and an empty line where a match left none.
struct RecordStrength {
    enum class Known : std::uint8_t { Number, NotYet, Blank };
    Known known = Known::NotYet;
    int value = 0;  // the strength, 0..200 in play, when known is Number
    // What the rules reckon with: a strength not known counts 0.
    int reckoned() const { return known == Known::Number ? value : 0; }
    static RecordStrength Of(int v) { return {Known::Number, v}; }
    bool operator==(const RecordStrength&) const = default;
};

}  // namespace quindaro
