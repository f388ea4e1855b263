#pragma once
// A saved game's lines as the codec's own walk reads them, for the play
// fuzzer: the bounds the walk gives each number line, which its mutation
// tries, and what each line holds as the game takes it, which the file a
// career was loaded from and its re-save must agree on.

#include <optional>
#include <string>
#include <vector>

#include "value_mutator.h"

namespace fuzzing {

// Each line of the file at hand that holds a number, with the lowest and
// highest value the walk takes there (a line the reader takes at any size
// at the largest figure it reads); none when the file's league size is
// not one the game plays.
std::vector<Limit> WalkBounds(const std::vector<std::string>& lines);

// The first line whose value the file `loaded` and its re-save `resaved`
// hold differently, as the game takes them, named with both lines and
// values; nothing when they agree. Both must be files the reader takes.
std::optional<std::string> DroppedValue(const std::string& loaded, const std::string& resaved);

}  // namespace fuzzing
