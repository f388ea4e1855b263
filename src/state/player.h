#pragma once
// The player and his skills.

#include <array>
#include <cstddef>

namespace quindaro {

// The player's skills, in the order the training screen lists them.
enum class Skill { ShotPower, Speed, Instinct, Cleverness, SetPieces, Fitness, Total };

inline constexpr int kSkillCount = 7;

// The five that training points raise; fitness and the total follow.
inline constexpr int kTrainableSkills = 5;

// The player: who he is and what he can do.
struct PlayerState {
    // By Skill: each 0..100 in play (fitness 10..100), the total their sum
    // (0..600); only training/skills.h writes them.
    std::array<int, kSkillCount> skills{};

    int skill(Skill s) const { return skills[static_cast<std::size_t>(s)]; }
    bool operator==(const PlayerState&) const = default;
};

}  // namespace quindaro
