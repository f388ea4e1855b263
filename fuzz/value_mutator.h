#pragma once
// The fuzzers' mutation of a file of lines: where a line holds a number, a
// meaningful value in its place (0, ±1, its neighbours, its sign turned,
// more or fewer digits, a multiple of another value of the file, a value a
// player meets, the edges of a limit where the file holds it), all taken
// from the fuzzers' own tables, never from the readers'; else libFuzzer's
// byte-wise changes, a word, or a line dropped, doubled or emptied.

#include <cstddef>
#include <cstdint>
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

// What one fuzzer knows of its file beyond numbers: the words its lines
// may hold, and where the player's limits stand in the file at hand.
struct FileHints {
    std::vector<std::string_view> words;
    std::vector<Limit> (*limits)(const std::vector<std::string>& lines) = nullptr;
};

// One mutation of data in place, at most maxSize bytes; the new size.
std::size_t MutateValues(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const FileHints& hints);

}  // namespace fuzzing
