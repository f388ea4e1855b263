#pragma once
// The player's skills: their order, their counts, and their sum.

#include <algorithm>
#include <array>
#include <climits>

namespace quindaro {

// The player's skills, in the order the training screen lists them; the
// total, listed last, is the sum of the six before it.
enum class Skill { ShotPower, Speed, Instinct, Cleverness, SetPieces, Fitness, Total };

// The rows the screens list: the six skills and their total.
inline constexpr int kSkillCount = 7;
// The six a player has; the total is reckoned from them.
inline constexpr int kOwnSkills = 6;

// The five that training points raise; fitness and the total follow.
inline constexpr int kTrainableSkills = 5;

// The total of six skills by Skill: their sum.
template <class T>
constexpr int SkillSum(const std::array<T, kOwnSkills>& six)
{
    long long sum = 0;
    for (const T v : six) sum += v;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace quindaro
