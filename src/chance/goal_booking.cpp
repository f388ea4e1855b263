// A goal of the player and the change of a skill, shared by every way a
// chance can end.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "state/player.h"
#include "training/skills.h"

namespace quindaro {

using platform::fix;
using platform::numText;

namespace {
constexpr int kGoalSound = 9;

// Only the six skills change; the total moves with them.
void CheckSkill(Skill s)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
}
}  // namespace

void ChanceScreen::BookPlayerGoal()
{
    const int goals = CountPlayerGoal(g_);
    auto& match = MatchViewOf(g_);
    match.ShowChanceOutcome("Tu gol número " + numText(goals));
    Image13.hide();
    Image2.show();
    match.ShowSheet();
    RequestSound(g_, kGoalSound);
}

void ChanceScreen::RaiseSkill(quindaro::Skill i, int amount, int ceiling)
{
    CheckSkill(i);
    if (SkillValue(i) >= ceiling) return;
    MoveSkill(i, amount);
}

void ChanceScreen::LowerSkill(quindaro::Skill i, Floor test, int amount)
{
    CheckSkill(i);
    const int v = SkillValue(i);
    bool passes = false;
    switch (test) {
    case Floor::Above10: passes = v > 10; break;
    case Floor::AtLeast10: passes = v >= 10; break;
    case Floor::Above5: passes = v > 5; break;
    case Floor::AtLeast15: passes = v >= 15; break;
    }
    if (!passes) return;
    MoveSkill(i, -amount);
}

void ChanceScreen::MoveSkill(quindaro::Skill s, int amount)
{
    AddToSkill(g_, s, amount);
    AddToSkill(g_, Skill::Total, amount);
    skillValues[SkillIndex(s)].setCaption(numText(SkillValue(s)));
    skillValues[SkillIndex(Skill::Total)].setCaption(numText(SkillValue(Skill::Total)));
}

}  // namespace quindaro
