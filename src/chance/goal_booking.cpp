// A goal of the player and the change of a skill, shared by every way a
// chance can end.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "game/rules.h"
#include "game/sound_cue.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/skill.h"
#include "training/skills.h"

namespace quindaro {

using platform::numText;

namespace {
// «¡Tu primer gol del partido!»; past the tenth in figures.
std::string GoalCountLine(int goals)
{
    static constexpr const char* kLines[] = {
        "¡Tu primer gol del partido!",  "¡Tu segundo gol del partido!", "¡Tu tercer gol del partido!",
        "¡Tu cuarto gol del partido!",  "¡Tu quinto gol del partido!",  "¡Tu sexto gol del partido!",
        "¡Tu séptimo gol del partido!", "¡Tu octavo gol del partido!",  "¡Tu noveno gol del partido!",
        "¡Tu décimo gol del partido!"};
    if (goals >= 1 && goals <= 10) return kLines[goals - 1];
    return "¡Tu gol n.º " + numText(goals) + " del partido!";
}

// Only the six skills change; the total moves with them.
void CheckSkill(Skill s)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
}
}  // namespace

void ChanceEngine::BookPlayerGoal()
{
    const int goals = CountPlayerGoal(r_);
    SetOutcome(GoalCountLine(goals));
    Show(ChancePicture::KeeperAtRest, false);
    Show(ChancePicture::Goal, true);
    view_.ShowChance();
    r_.port.play(SoundCue::GoalShout);
}

void ChanceEngine::RaiseSkill(Skill i, int amount, int ceiling)
{
    CheckSkill(i);
    if (SkillValue(i) >= ceiling) return;
    MoveSkill(i, amount);
}

void ChanceEngine::LowerSkill(Skill i, SkillFloor test, int amount)
{
    CheckSkill(i);
    const int v = SkillValue(i);
    bool passes = false;
    switch (test) {
    case SkillFloor::Above10: passes = v > 10; break;
    case SkillFloor::AtLeast10: passes = v >= 10; break;
    case SkillFloor::Above5: passes = v > 5; break;
    case SkillFloor::AtLeast15: passes = v >= 15; break;
    }
    if (!passes) return;
    MoveSkill(i, -amount);
}

void ChanceEngine::MoveSkill(Skill s, int amount)
{
    AddToSkill(r_.career, s, amount);
    view_.ShowSkillValue(s);
    view_.ShowSkillValue(Skill::Total);
}

}  // namespace quindaro
