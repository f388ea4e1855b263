// A goal of the player and the change of a skill, shared by every way a
// chance can end.

#include <string>

#include "chance/chance_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "training/skills.h"

namespace quindaro {

using platform::fix;
using platform::numText;

namespace {
constexpr int kGoalSound = 9;


// The counters' row of the running match, whether or not the screen's
// activation has already turned the club cup's kind into the European one.
int CheckedCounterRow(MatchKind kind)
{
    const int row = CounterRow(kind);
    if (row < kLeagueColumn || row > kNationalColumn) {
        throw platform::GameError("Tipo de partido no válido para un gol: " + std::to_string(row));
    }
    return row;
}

// Only the six skills change; the total moves with them.
void CheckSkill(Skill s)
{
    if (s == Skill::Total) throw platform::GameError("Habilidad no válida: el total");
}
}  // namespace

void ChanceScreen::BookPlayerGoal()
{
    g_.career.week.playerGoals = static_cast<std::int16_t>(g_.career.week.playerGoals + 1);
    auto& match = MatchViewOf(g_);
    auto& record = g_.career.record;
    const auto k = static_cast<std::size_t>(CheckedCounterRow(g_.career.week.kind));
    ++record.goals[k];
    ++record.careerGoals[k];
    match.ShowChanceOutcome("Tu gol número " + numText(g_.career.week.playerGoals));
    Image13.hide();
    Image2.show();
    ++g_.career.sheet.ownGoals;
    match.ShowSheet();
    RequestSound(g_, kGoalSound);

    // The score points are added to the value as it stands.
    auto& goalPoints = g_.career.score.goals;
    switch (static_cast<MatchKind>(k)) {
    case MatchKind::League: goalPoints[kLeagueColumn] += 1; break;
    case MatchKind::Cup: goalPoints[kCupColumn] += 1; break;
    case MatchKind::EuropeanCup: goalPoints[kEuropeColumn] += 3; break;
    case MatchKind::NationalTeam: {
        goalPoints[kNationalColumn] += 5;
        auto& random = g_.random();
        random.randomize();
        record.nationalCoach += static_cast<int>(platform::roundHalfEven(random.next() - 0.3));
        break;
    }
    default: break;
    }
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
    nT[SkillIndex(s)].setCaption(numText(SkillValue(s)));
    nT[SkillIndex(Skill::Total)].setCaption(numText(SkillValue(Skill::Total)));
}

}  // namespace quindaro
