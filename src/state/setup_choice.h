#pragma once
// The set-up's choice: who the new player is, his nation, his league and
// club and his start skills, as the set-up screen's edits leave it.
// «Comenzar carrera» starts a career from it; until then the career holds
// none of it (only the chosen league's clubs, for the club list).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/skill.h"

namespace quindaro {

struct SetupChoice {
    static constexpr int kBudget = 150;  // start points to share out over the six skills
    static constexpr int kStartSkills = kOwnSkills;

    std::string name;       // as typed, up to 25 characters; empty: none yet
    std::int16_t age = 19;  // years, 17..22
    // The nation by its number (1..13, its flag's) and whether it plays
    // the Americas' competitions; none picked: Germany.
    std::int16_t nation = 1;
    bool american = false;
    // The league by its country as saved games name it (one of the ten);
    // none picked: «Alemania». Its clubs stand in the career's league
    // table, loaded as the league is chosen.
    std::string country = "Alemania";
    // The club's row in the chosen league's club list (the league file's
    // order); none picked: row 9.
    std::optional<std::int16_t> clubRow;
    // By Skill, the total left out: each 0..100 (fitness 0..90).
    std::array<std::int16_t, kStartSkills> skills{5, 5, 5, 5, 5, 5};
    std::int16_t pointsLeft = kBudget - 30;  // 0..kBudget, always kBudget minus the skills' sum

    std::int16_t skill(Skill s) const { return skills.at(static_cast<std::size_t>(s)); }
    bool operator==(const SetupChoice&) const = default;
};

// The set-up for this run of the program: the choice being made, and the
// start skills of the last career begun (by Skill, the total left out; all
// 0 before the first), which a career's first training week starts from.
struct SetupState {
    SetupChoice choice;
    std::array<std::int16_t, kOwnSkills> startSkills{};
    int startTotal() const { return SkillSum(startSkills); }
    bool operator==(const SetupState&) const = default;
};

}  // namespace quindaro
