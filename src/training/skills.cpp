#include "training/skills.h"

#include <cstddef>

#include "game/game.h"
#include "platform/text.h"
#include "training/training_screen.h"

namespace quindaro {

int SkillOf(Game& g, Skill s)
{
    g.trainingScreen.object().ensureLoaded();  // its load starts the skills from the set-up
    return g.career.player.skill(s);
}

void SetSkill(Game& g, Skill s, long long value)
{
    auto& training = *g.trainingScreen;
    const int kept = platform::clampTo<int>(value);
    g.career.player.skills[static_cast<std::size_t>(s)] = kept;
    training.Label3[SkillIndex(s)].setCaption(platform::numText(kept));
}

void AddToSkill(Game& g, Skill s, long long by) { SetSkill(g, s, static_cast<long long>(SkillOf(g, s)) + by); }

}  // namespace quindaro
