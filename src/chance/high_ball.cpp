// A high ball into the box: the bicycle kick, decided at once on the whole
// of the player's skill, or the header, which becomes a corner header with
// the dive on offer.

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/skill.h"
#include "training/skills.h"

namespace quindaro {

using platform::fix;
using platform::roundHalfEven;

namespace {
constexpr int kNeeds = 700;         // the kick's score must exceed it
constexpr double kKeeperAdd = 0.2;  // beaten when round(r + 0.2) >= 1
constexpr int kCeiling = 90;
constexpr int kRatingGain = 2;
// The four skills the kick raises together, or not at all.
constexpr Skill kKickSkills[] = {Skill::Speed, Skill::Instinct, Skill::Cleverness, Skill::SetPieces};

}  // namespace

void ChanceEngine::HighBallChoice(int index)
{
    HideAnswers(Answers::HighBall);
    if (index == 1) {
        s_.zonesOpen = true;
        s_.code = situation::kCornerHeader;
        Set(ChanceText::Title, "Ocasión para cabecear");
        Set(ChanceText::Text, "Saltas para cabecear, ¡y un defensa te agarra de la camiseta!");
        ClearResults();
        s_.diveShown = true;
        s_.scene = ChanceScene::None;
        return;
    }
    if (index != 0) return;

    const long long factor = roundHalfEven(2.0 * Draw() + 1.0);
    const long long score = fix(static_cast<double>(SkillValue(Skill::Total)) * static_cast<double>(factor));
    if (score <= kNeeds) {
        Set(ChanceText::SecondResult, "¡Pierdes el balón!");
        Set(ChanceText::Verdict, "Ese tipo de gol todavía está muy por encima de tu nivel.");
        return;
    }
    Set(ChanceText::FirstResult, "¡Qué chilena!");
    if (roundHalfEven(Draw() + kKeeperAdd) < 1) {
        Set(ChanceText::SecondResult, "El portero evita el gol con una gran parada.");
        Set(ChanceText::Verdict, "¡Lástima! No hay gol.");
        ShowZonePicture(0);
        return;
    }
    Set(ChanceText::SecondResult, "El portero no tiene nada que hacer.");
    Set(ChanceText::Verdict, "La grada y el entrenador se vuelven locos. ¡Goool!");
    RateChance(r_.career, {.fans = kRatingGain, .coach = kRatingGain, .nationalCoach = kRatingGain});
    BookPlayerGoal();

    // One joint test: all four below the ceiling, or no gain at all.
    for (Skill s : kKickSkills) {
        if (SkillValue(s) >= kCeiling) return;
    }
    for (Skill s : kKickSkills) {
        AddToSkill(r_.career, s, 1);
        view_.ShowSkillValue(s);
    }
    view_.ShowSkillValue(Skill::Total);
}

}  // namespace quindaro
