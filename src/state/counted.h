#pragma once
// The career's counts that only grow: games, goals, titles and their
// points, a season's points, the season's number. A saved game keeps each
// in 16 bits; play counts on up to that and no further, so a count at its
// top stays there and the save of it loads again.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quindaro {

inline constexpr int kMostCounted = std::numeric_limits<std::int16_t>::max();

// The count moved on by `by` (0 or more), stopping at the top.
inline void CountOn(int& count, long long by = 1)
{
    count = static_cast<int>(std::min<long long>(static_cast<long long>(count) + by, kMostCounted));
}

}  // namespace quindaro
