/*
 * Reads and writes the player's skills on Career::player. SetSkill rejects the total with a
 * GameError, clamps the value to int and stores it through at(). AddToSkill widens the skill
 * before adding.
 */
#include "training/skills.h"

#include <cstddef>

#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/player.h"

namespace quindaro {

int SkillOf(const Career& c, Skill s) { return c.player->skill(s); }

void SetSkill(Career& c, Skill s, long long value)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
    c.player->skills.at(static_cast<std::size_t>(s)) = platform::clampTo<int>(value);
}

void AddToSkill(Career& c, Skill s, long long by) { SetSkill(c, s, static_cast<long long>(SkillOf(c, s)) + by); }

}  // namespace quindaro
