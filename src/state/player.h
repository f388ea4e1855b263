#pragma once
// The player and his skills.

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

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

// The player: who he is and what he can do.
struct PlayerState {
    // By Skill, the total left out: each 0..100 in play (fitness 10..100);
    // only training/skills.h writes them.
    std::array<int, kOwnSkills> skills{};

    // The six's sum (0..600 in play).
    int total() const { return SkillSum(skills); }
    int skill(Skill s) const { return s == Skill::Total ? total() : skills.at(static_cast<std::size_t>(s)); }
    bool operator==(const PlayerState&) const = default;
};

}  // namespace quindaro
