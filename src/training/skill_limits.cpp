#include "training/skill_limits.h"

#include "game/game.h"
#include "platform/text.h"
#include "state/player.h"
#include "training/skills.h"

namespace quindaro {

namespace {
// The draw plus this, rounded half to even, is 1 for a decline: a draw
// above 0.3.
constexpr double kDeclineShift = 0.2;
}  // namespace

void CapSkills(Game& g)
{
    for (int i = 0; i < kOwnSkills; ++i) {
        const int skill = SkillOf(g, SkillAt(i));
        if (skill > kSkillCeiling) SetSkill(g, SkillAt(i), kSkillCeiling);
    }
}

void DeclineTopSkills(Game& g)
{
    g.random().randomize();
    if (platform::roundHalfEven(g.random().next() + kDeclineShift) != 1) return;
    for (int k = 0; k < kTrainableSkills; ++k) {
        if (SkillOf(g, SkillAt(k)) > kDecliningAbove) AddToSkill(g, SkillAt(k), -kDeclineStep);
    }
}

}  // namespace quindaro
