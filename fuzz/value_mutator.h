#pragma once
// The fuzzers' mutation of a file of lines: where a line holds a number, a
// meaningful value in its place (0, ±1, its neighbours, its sign turned,
// more or fewer digits, a multiple of another value of the file, a value a
// player meets, the edges of a limit where the file holds it), taken from
// the fuzzers' own tables, and where a fuzzer gives them, the edges of the
// reader's bounds and one past each; lines that belong together changed
// at once, their values drawn to agree; else libFuzzer's byte-wise
// changes, a word, or a line dropped, doubled or emptied.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// A range a player meets, and the line of the file where it stands.
struct Limit {
    std::size_t line = 0;  // from 0
    long long lo = 0;
    long long hi = 0;
    const char* what = "";
    bool orEmpty = false;  // an empty line holds too
};

// A new text for one line of the file.
struct LineValue {
    std::size_t line = 0;  // from 0
    std::string text;
};

// What one fuzzer knows of its file beyond numbers: the words its lines
// may hold, where the player's limits stand in the file at hand, one
// change to lines that belong together (their values drawn to agree with
// each other or, when `past`, one of them a step beyond what the others
// allow, where the reader's checks between lines lie), and the reader's
// own bounds of each number line, wider than what a player meets.
struct FileHints {
    std::vector<std::string_view> words;
    std::vector<Limit> (*limits)(const std::vector<std::string>& lines) = nullptr;
    std::vector<LineValue> (*together)(const std::vector<std::string>& lines, bool past, std::mt19937& rng) = nullptr;
    std::vector<Limit> (*bounds)(const std::vector<std::string>& lines) = nullptr;
};

// One mutation of data in place, at most maxSize bytes; the new size.
std::size_t MutateValues(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const FileHints& hints);

// The file with `values` on their lines, each line's blanks and end kept,
// and every other line they leave past one of the hints' limits brought
// to the nearest edge of its range, so that the file stays one a player
// meets but for what the values change.
std::string WrittenTogether(const std::string& bytes, const std::vector<LineValue>& values, const FileHints& hints);

}  // namespace fuzzing
