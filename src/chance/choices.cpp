// The choices: two answers that either decide the chance at once or turn
// it into a shot. Running alone and the quick counter differ only in the
// constants of their table; a good run leads to the keeper.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "chance/chance_tables.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/skill.h"

namespace quindaro {

using platform::fix;
using platform::roundHalfEven;
using namespace chance_tables;

// Every answer of every pair comes through here; whichever choice handler runs, the screen is
// redrawn afterwards, so the handlers only change state and texts.
void ChanceEngine::Answer(Answers pair, int index)
{
    switch (pair) {
    case Answers::Solo: RunChoice(kRunningAlone, pair, index); break;
    case Answers::Counter: RunChoice(kQuickCounter, pair, index); break;
    case Answers::HighBall: HighBallChoice(index); break;
    case Answers::Wing: WingChoice(index); break;
    case Answers::Offside: OffsideChoice(index); break;
    case Answers::QuickFreeKick: QuickFreeKickChoice(index); break;
    case Answers::Keeper: KeeperChoice(index); break;
    }
    view_.ShowChance();
}

// Opens the goal zones and swaps in a new situation code, so the chance goes on as a shot under
// that code. Callers hide their own answer pair.
void ChanceEngine::TurnIntoShot(int code, const char* title, const char* text)
{
    s_.zonesOpen = true;
    s_.code = static_cast<std::int16_t>(code);
    Set(ChanceText::Title, title);
    Set(ChanceText::Text, text);
}

void ChanceEngine::RunChoice(const RunTable& run, Answers pair, int index)
{
    // The second answer, the long shot, needs no draw: the chance simply becomes a forced long
    // shot.
    if (index == 1) {
        TurnIntoShot(situation::kForcedLongShot, run.longShotTitle, "Intentas un disparo potente.");
        HideAnswers(pair);
        return;
    }
    // Indexes other than 0 and 1 are ignored and leave the answers shown.
    if (index != 0) return;
    const double r = Draw();
    // The factor is 1 or 2 for running alone (drawTimes 1) and 1 to 3 for the quick counter
    // (drawTimes 2). For example, r = 0.6 with drawTimes 1 gives round(1.6) = 2, so speed 25
    // scores 50, which beats 40.
    const long long factor = roundHalfEven(run.drawTimes * r + 1.0);
    const long long v = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(factor));
    HideAnswers(pair);
    // The score must be strictly above the table's needs, so speed 20 with factor 2 (40) fails for
    // running alone.
    if (v > run.needs) {
        Set(ChanceText::SecondResult, run.success);
        Set(ChanceText::Verdict, "Solo te queda batir al portero.");
        if (run.lightsTheStand) {
            RateChance(r_.career, {.fans = 1, .coach = 1});
        }
        RaiseSkill(Skill::Speed, run.gain, 90);
        // A good run ends in the keeper pair, so KeeperChoice decides the rest.
        ShowAnswers(Answers::Keeper);
    } else {
        Set(ChanceText::SecondResult, run.failure);
        LowerSkill(Skill::Speed, SkillFloor::Above10);
        // Closing the zones means a failed run allows no shot afterwards.
        s_.zonesOpen = false;
    }
}

// Alone before the keeper: round him on speed, if the breath lasts, or
// shoot on instinct.
void ChanceEngine::KeeperChoice(int index)
{
    if (index == 1) {
        TurnIntoShot(situation::kShotOnGoal, "Mano a mano con el portero tras tu escapada individual",
                     "¡Esta tiene que entrar!");
        Set(ChanceText::FirstResult, "Confía en tu instinto de gol.");
        Set(ChanceText::SecondResult, "");
        Set(ChanceText::Verdict, "");
        HideAnswers(Answers::Keeper);
        return;
    }
    if (index != 0) return;
    // With fitness under 40, only the dribble button is disabled and the pair stays up, so the
    // player has to take the shot.
    if (SkillValue(Skill::Fitness) < 40) {
        Set(ChanceText::Verdict, "Te quedas sin aliento: ¡dispara!");
        s_.answers[static_cast<int>(Answers::Keeper)][0] = false;
        return;
    }
    const double r = Draw();
    // round(r + 0.3) is 0 for r up to 0.2 (0.5 rounds to even) and 1 above it. The score is
    // therefore either 0 or the full speed; for example, speed 45 with r = 0.5 gives 45, which
    // beats 40.
    const long long score = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(roundHalfEven(r + 0.3)));
    Set(ChanceText::Title, "Magnífica escapada");
    if (score > 40) {
        Set(ChanceText::Text, "Haces sudar al portero.");
        Set(ChanceText::FirstResult, "Empujas el balón hacia la portería.");
        Set(ChanceText::SecondResult, "El estadio tiembla y el entrenador te abraza.");
        Set(ChanceText::Verdict, "¡Excelente gol!");
        RateChance(r_.career, {.fans = 1, .coach = 2});
        BookPlayerGoal();
        RaiseSkill(Skill::Speed, 2, 90);
    } else {
        Set(ChanceText::Text, "El portero atrapa el balón.");
        Set(ChanceText::FirstResult, "Quieres que te trague la tierra.");
        Set(ChanceText::SecondResult, "");
        Set(ChanceText::Verdict, "");
        LowerSkill(Skill::Speed, SkillFloor::Above10);
    }
    HideAnswers(Answers::Keeper);
}

// A free kick without a wall: shot at once on cleverness, or prepared as
// a free kick with a wall.
void ChanceEngine::QuickFreeKickChoice(int index)
{
    // The pair is hidden before the draw, so every branch below ends with the answers gone.
    HideAnswers(Answers::QuickFreeKick);
    if (index == 1) {
        TurnIntoShot(situation::kFreeKick, "Tiro libre", "Con tranquilidad colocas el balón para preparar tu tiro.");
        ClearResults();
        s_.foolShown = false;
        // The calm kick is laid out as a normal free kick: the wall scene and no fool-the-keeper
        // box.
        s_.scene = ChanceScene::Wall;
        return;
    }
    if (index != 0) return;
    Set(ChanceText::FirstResult, "Sacas rápido y disparas a puerta.");
    const double r1 = Draw();
    const double r2 = r_.random.next();  // the same sequence, no reseed
    // This is plain integer arithmetic. round(r1 + 1) is 1 or 2, and round(r2 + 0.3) is 0 whenever
    // r2 is at most 0.2, which makes v 0 and always a miss. For example, cleverness 35 × 2 × 1 =
    // 70 reaches 60.
    const long long v = SkillValue(Skill::Cleverness) * roundHalfEven(r1 + 1.0) * roundHalfEven(r2 + 0.3);
    if (v < 60) {
        Set(ChanceText::Verdict, "Tu tiro se va fuera y la afición se enfada.");
        Show(ChancePicture::Miss, true);
        RateChance(r_.career, {.fans = -1});
        return;
    }
    // Even a kick on target is saved by the keeper whenever this third draw is at most 0.6.
    if (Draw() <= 0.6) {
        Set(ChanceText::SecondResult, "El portero para el balón sin problemas.");
        ShowZonePicture(0);
        return;
    }
    Set(ChanceText::SecondResult, "El portero se queda mirando, sorprendido.");
    Set(ChanceText::Verdict, "¡Qué goleador tan astuto! ¡Goool!");
    BookPlayerGoal();
    RaiseSkill(Skill::Cleverness, 2, 90);
}

}  // namespace quindaro
