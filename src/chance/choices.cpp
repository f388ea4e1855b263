// The choices: two buttons that either decide the chance at once or turn
// it into a shot. Running alone and the quick counter differ only in the
// constants of their table; a good run leads to the keeper.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "chance/goal_zones.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"
#include "state/player.h"

namespace quindaro {

using platform::fix;
using platform::numText;
using platform::roundHalfEven;
using namespace chance_tables;

namespace {
}  // namespace

void ChanceScreen::TurnIntoShot(int code, const char* title, const char* text)
{
    EnableZones(true);
    situationCode = static_cast<std::int16_t>(code);
    situationTitle.setCaption(title);
    situationText.setCaption(text);
}

void ChanceScreen::RunChoice(const RunTable& run, platform::ControlArray<platform::CommandButton>& pair, int index)
{
    if (index == 1) {
        TurnIntoShot(situation::kForcedLongShot, run.longShotTitle, "Intentas un disparo potente.");
        pair[0].hide();
        pair[1].hide();
        return;
    }
    if (index != 0) return;
    const double r = Draw();
    const long long factor = roundHalfEven(run.drawTimes * r + 1.0);
    const long long v = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(factor));
    pair[0].hide();
    pair[1].hide();
    if (v > run.needs) {
        secondResult.setCaption(run.success);
        verdict.setCaption("Solo te queda batir al portero.");
        if (run.lightsTheStand) {
            RateChance(g_.career, {.fans = 1, .coach = 1});
        }
        RaiseSkill(Skill::Speed, run.gain, 90);
        keeperPair[0].show();
        keeperPair[1].show();
    } else {
        secondResult.setCaption(run.failure);
        LowerSkill(Skill::Speed, Floor::Above10);
        EnableZones(false);
    }
}

void ChanceScreen::soloPair_Click(int index) { RunChoice(kRunningAlone, soloPair, index); }
void ChanceScreen::counterPair_Click(int index) { RunChoice(kQuickCounter, counterPair, index); }

// Alone before the keeper: round him on speed, if the breath lasts, or
// shoot on instinct.
void ChanceScreen::keeperPair_Click(int index)
{
    if (index == 1) {
        TurnIntoShot(situation::kShotOnGoal, "Mano a mano con el portero tras tu escapada individual",
                     "¡Esta tiene que entrar!");
        firstResult.setCaption("Confía en tu instinto goleador.");
        secondResult.setCaption("");
        verdict.setCaption("");
        keeperPair[0].hide();
        keeperPair[1].hide();
        return;
    }
    if (index != 0) return;
    if (SkillValue(Skill::Fitness) < 40) {
        verdict.setCaption("Te quedas sin aliento: ¡dispara!");
        keeperPair[0].hide();
        return;
    }
    const double r = Draw();
    const long long score = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(roundHalfEven(r + 0.3)));
    situationTitle.setCaption("Magnífica escapada");
    if (score > 40) {
        situationText.setCaption("Haces sudar al portero.");
        firstResult.setCaption("Empujas el balón hacia la portería.");
        secondResult.setCaption("El estadio tiembla y el entrenador te abraza.");
        verdict.setCaption("¡Excelente gol!");
        RateChance(g_.career, {.fans = 1, .coach = 2});
        BookPlayerGoal();
        RaiseSkill(Skill::Speed, 2, 90);
    } else {
        situationText.setCaption("El portero atrapa el balón.");
        firstResult.setCaption("Quieres que te trague la tierra.");
        secondResult.setCaption("");
        verdict.setCaption("");
        LowerSkill(Skill::Speed, Floor::Above10);
    }
    keeperPair[0].hide();
    keeperPair[1].hide();
}

// A free kick without a wall: shot at once on cleverness, or prepared as
// a free kick with a wall.
void ChanceScreen::quickFreeKickPair_Click(int index)
{
    quickFreeKickPair[0].hide();
    quickFreeKickPair[1].hide();
    if (index == 1) {
        TurnIntoShot(situation::kFreeKick, "Tiro libre", "Con tranquilidad colocas el balón para preparar tu tiro.");
        firstResult.setCaption("");
        secondResult.setCaption("");
        verdict.setCaption("");
        Check1.hide();
        ShowScene(Scene::Wall);
        return;
    }
    if (index != 0) return;
    firstResult.setCaption("Sacas rápido y disparas a puerta.");
    const double r1 = Draw();
    const double r2 = g_.random().next();  // the same sequence, no reseed
    const long long v = SkillValue(Skill::Cleverness) * roundHalfEven(r1 + 1.0) * roundHalfEven(r2 + 0.3);
    if (v < 60) {
        verdict.setCaption("Tu tiro se va fuera y la afición se enfada.");
        Image3.show();
        RateChance(g_.career, {.fans = -1});
        return;
    }
    if (Draw() <= 0.6) {
        secondResult.setCaption("El portero para el balón sin problemas.");
        ShowZonePicture(0);
        return;
    }
    secondResult.setCaption("El portero se queda mirando, sorprendido.");
    verdict.setCaption("¡Qué goleador tan astuto! ¡Goool!");
    BookPlayerGoal();
    RaiseSkill(Skill::Cleverness, 2, 90);
}

}  // namespace quindaro
