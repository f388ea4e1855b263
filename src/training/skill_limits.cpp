#include "training/skill_limits.h"

#include "game/rules.h"
#include "platform/text.h"
#include "state/skill.h"
#include "training/skills.h"

namespace quindaro {

namespace {
// The draw plus this, rounded half to even, is 1 for a decline: a draw
// above 0.3.
constexpr double kDeclineShift = 0.2;
}  // namespace

void CapSkills(Career& c)
{
    for (int i = 0; i < kOwnSkills; ++i) {
        const int skill = SkillOf(c, SkillAt(i));
        if (skill > kSkillCeiling) SetSkill(c, SkillAt(i), kSkillCeiling);
    }
}

void DeclineTopSkills(Rules& r)
{
    r.random.randomize();
    if (platform::roundHalfEven(r.random.next() + kDeclineShift) != 1) return;
    for (int k = 0; k < kTrainableSkills; ++k) {
        if (SkillOf(r.career, SkillAt(k)) > kDecliningAbove) AddToSkill(r.career, SkillAt(k), -kDeclineStep);
    }
}

}  // namespace quindaro
