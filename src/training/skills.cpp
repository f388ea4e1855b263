#include "training/skills.h"

#include <cstddef>

#include "game/game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/player.h"

namespace quindaro {

int SkillOf(const Game& g, Skill s) { return g.career.player->skill(s); }

void SetSkill(Game& g, Skill s, long long value)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
    g.career.player->skills.at(static_cast<std::size_t>(s)) = platform::clampTo<int>(value);
}

void AddToSkill(Game& g, Skill s, long long by) { SetSkill(g, s, static_cast<long long>(SkillOf(g, s)) + by); }

}  // namespace quindaro
