#include "training/skills.h"

#include <cstddef>

#include "game/game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/player.h"
#include "training/training.h"

namespace quindaro {

int SkillOf(Game& g, Skill s)
{
    StartTraining(g);
    return g.career.player->skill(s);
}

void SetSkill(Game& g, Skill s, long long value)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
    StartTraining(g);
    g.career.player->skills.at(static_cast<std::size_t>(s)) = platform::clampTo<int>(value);
}

void AddToSkill(Game& g, Skill s, long long by) { SetSkill(g, s, static_cast<long long>(SkillOf(g, s)) + by); }

}  // namespace quindaro
