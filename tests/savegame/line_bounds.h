#pragma once
// Each number line of a saved game with the largest number the reader
// takes there, learnt from the codec's own walk: when a line's bounds
// change in the walk, what the sweep writes there follows.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "savegame/saved_game.h"
#include "savegame/saved_game_walk.h"

namespace savegame_test {

// A line of the file (from 1) that holds a number, as the walk names it.
struct NumberLine {
    int line = 0;
    std::string what;
    double largest = 0;  // the largest number the reader takes on it
};

namespace line_bounds {

namespace file = quindaro::saved_file;

// Meets the fields in file order, as the reader does, and keeps the lines
// the reader takes a number on; a yes/no line, a word and a text are none.
class NumberLines {
public:
    std::vector<NumberLine> lines;
    bool ok() const { return true; }
    void marker(const char*, const char*) { ++at_; }
    template <class T>
    void text(const T&)
    {
        ++at_;
    }
    template <class T>
    void truth(const T&, const char*)
    {
        ++at_;
    }
    template <class... Rest>
    void word(const Rest&...)
    {
        ++at_;
    }
    template <class T>
    void whole(const T&, file::Range r, const char* what)
    {
        add(what, r.hi);
    }
    template <class T>
    void decimal(const T&, double limit, const char* what)
    {
        add(what, limit);
    }
    template <class T>
    void mixed(const T&, double limit, const char* what)
    {
        add(what, limit);
    }
    template <class T>
    void roundedDown(const T&, file::Bounds b, const char* what)
    {
        add(what, b.hi);
    }
    template <class T>
    void counted(const T&, file::Bounds b, const char* what)
    {
        add(what, b.hi);
    }
    template <class T, class Words>
    void wordOrCounted(const T&, file::Bounds b, const Words&, quindaro::Stored, const char* what)
    {
        add(what, b.hi);
    }

private:
    // No line takes more digits than the reader reads.
    void add(const char* what, double hi) { lines.push_back({++at_, what, std::min(hi, file::kLargestDecimal)}); }
    int at_ = 0;
};

}  // namespace line_bounds

// The number lines of `game`'s file, its league's size and generation
// setting the blocks' lengths and the bounds that hang on them.
inline std::vector<NumberLine> NumberLinesOf(const quindaro::SavedGame& game)
{
    line_bounds::NumberLines v;
    quindaro::saved_file::Visit(game, v, game.generation);
    return std::move(v.lines);
}

// A number as a line of the file holds it: whole numbers without a point.
inline std::string LineNumber(double value)
{
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    return quindaro::SavedDecimalText(value);
}

}  // namespace savegame_test
