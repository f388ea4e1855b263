#pragma once
// The set-up's budget of start points: which skill each slider stands for,
// how far a skill goes, and a move of points between the budget and a skill.

#include <array>

#include "state/skill.h"
#include "state/setup_choice.h"

namespace quindaro {

// The skill each of the six skill sliders stands for.
inline constexpr std::array<Skill, 6> kSliderSkills = {Skill::Speed,      Skill::ShotPower, Skill::Instinct,
                                                       Skill::Cleverness, Skill::SetPieces, Skill::Fitness};
// The most a start skill takes: 100, fitness 90.
int StartSkillMost(Skill s);
// Moves start skill `s` by `points` (up when positive, down when negative)
// if it stays within 0..its most and the points left cover it; otherwise
// nothing changes. Whether it moved.
bool AllotStartPoint(SetupChoice& choice, Skill s, int points);

}  // namespace quindaro
