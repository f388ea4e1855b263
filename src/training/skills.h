#pragma once
// The player's skills (Career::player.skills) and the training screen's
// column that shows them. Every change of a skill goes through here. The
// skills of a career start as its set-up chose them when the training
// screen first loads, so each of these loads it first.

#include "state/career.h"

namespace quindaro {

class Game;

// The skill as it stands.
int SkillOf(Game& g, Skill s);
// A skill by its row 0..6 on the screens that list them, and back.
constexpr Skill SkillAt(int index) { return static_cast<Skill>(index); }
constexpr int SkillIndex(Skill s) { return static_cast<int>(s); }

// A skill set to `value`, or moved by `by`; the training screen shows it.
void SetSkill(Game& g, Skill s, long long value);
void AddToSkill(Game& g, Skill s, long long by);

}  // namespace quindaro
