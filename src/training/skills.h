#pragma once
// The player's skills (Career::player.skills). Every change of a skill goes
// through here. The skills of a career start as its set-up chose them with
// its first training week (StartTraining), a step of the career's start.

namespace quindaro {

enum class Skill;

struct Career;

// The skill as it stands: a read, which starts nothing and draws nothing.
int SkillOf(const Career& c, Skill s);
// A skill by its row 0..6 on the screens that list them, and back.
constexpr Skill SkillAt(int index) { return static_cast<Skill>(index); }
constexpr int SkillIndex(Skill s) { return static_cast<int>(s); }

// A skill set to `value`, or moved by `by`; the total follows the six and
// is never set (a GameError).
void SetSkill(Career& c, Skill s, long long value);
void AddToSkill(Career& c, Skill s, long long by);

}  // namespace quindaro
