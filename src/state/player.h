#pragma once
// The player and his skills.

#include <array>
#include <cstddef>

#include "state/skill.h"

namespace quindaro {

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
