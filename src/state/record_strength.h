#pragma once
// A side's strength as a match's record holds it.

#include <cstdint>

namespace quindaro {

// A strength in the next match's record: a whole number once known; saved
// games keep "-" before it is, and an empty line where a match left none.
struct RecordStrength {
    enum class Known : std::uint8_t { Number, NotYet, Blank };
    Known known = Known::NotYet;
    int value = 0;  // the strength, 0..200 in play, when known is Number
    // What the rules reckon with: a strength not known counts 0.
    int reckoned() const { return known == Known::Number ? value : 0; }
    static RecordStrength Of(int v) { return {Known::Number, v}; }
    static RecordStrength Blank() { return {Known::Blank, 0}; }
    bool operator==(const RecordStrength&) const = default;
};

}  // namespace quindaro
