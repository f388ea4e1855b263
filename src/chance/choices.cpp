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
    wasi = static_cast<std::int16_t>(code);
    was.setCaption(title);
    erg.setCaption(text);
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
        ergb.setCaption(run.success);
        ergc.setCaption("Solo te queda batir al portero.");
        if (run.lightsTheStand) {
            RateChance(g_.career, {.fans = 1, .coach = 1});
        }
        RaiseSkill(Skill::Speed, run.gain, 90);
        torw[0].show();
        torw[1].show();
    } else {
        ergb.setCaption(run.failure);
        LowerSkill(Skill::Speed, Floor::Above10);
        EnableZones(false);
    }
}

void ChanceScreen::los_Click(int index) { RunChoice(kRunningAlone, los, index); }
void ChanceScreen::konter_Click(int index) { RunChoice(kQuickCounter, konter, index); }

// Alone before the keeper: round him on speed, if the breath lasts, or
// shoot on instinct.
void ChanceScreen::torw_Click(int index)
{
    if (index == 1) {
        TurnIntoShot(situation::kShotOnGoal, "Mano a mano con el portero tras tu escapada individual",
                     "¡Esta tiene que entrar!");
        erga.setCaption("Ojalá puedas confiar en tu instinto.");
        ergb.setCaption("");
        ergc.setCaption("");
        torw[0].hide();
        torw[1].hide();
        return;
    }
    if (index != 0) return;
    if (SkillValue(Skill::Fitness) < 40) {
        ergc.setCaption("Te quedas sin aliento: ¡dispara!");
        torw[0].hide();
        return;
    }
    const double r = Draw();
    const long long score = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(roundHalfEven(r + 0.3)));
    was.setCaption("Magnífica escapada");
    if (score > 40) {
        erg.setCaption("Haces sudar al portero.");
        erga.setCaption("Empujas el balón hacia la portería.");
        ergb.setCaption("El estadio tiembla y el entrenador te abraza.");
        ergc.setCaption("¡Excelente gol!");
        RateChance(g_.career, {.fans = 1, .coach = 2});
        BookPlayerGoal();
        RaiseSkill(Skill::Speed, 2, 90);
    } else {
        erg.setCaption("El portero atrapa el balón.");
        erga.setCaption("Quieres que te trague la tierra.");
        ergb.setCaption("");
        ergc.setCaption("");
        LowerSkill(Skill::Speed, Floor::Above10);
    }
    torw[0].hide();
    torw[1].hide();
}

// A free kick without a wall: shot at once on cleverness, or prepared as
// a free kick with a wall.
void ChanceScreen::losfo_Click(int index)
{
    losfo[0].hide();
    losfo[1].hide();
    if (index == 1) {
        TurnIntoShot(situation::kFreeKick, "Tiro libre", "Con tranquilidad colocas el balón para preparar tu tiro.");
        erga.setCaption("");
        ergb.setCaption("");
        ergc.setCaption("");
        Check1.hide();
        ShowScene(Scene::Wall);
        return;
    }
    if (index != 0) return;
    erga.setCaption("Sacas rápido y disparas a puerta.");
    const double r1 = Draw();
    const double r2 = g_.random().next();  // the same sequence, no reseed
    const long long v = SkillValue(Skill::Cleverness) * roundHalfEven(r1 + 1.0) * roundHalfEven(r2 + 0.3);
    if (v < 60) {
        ergc.setCaption("Tu tiro se va fuera y la afición se enfada.");
        Image3.show();
        RateChance(g_.career, {.fans = -1});
        return;
    }
    if (Draw() <= 0.6) {
        ergb.setCaption("El portero para el balón sin problemas.");
        ShowZonePicture(0);
        return;
    }
    ergb.setCaption("El portero se queda mirando, sorprendido.");
    ergc.setCaption("¡Qué goleador tan astuto! ¡Goool!");
    BookPlayerGoal();
    RaiseSkill(Skill::Cleverness, 2, 90);
}

}  // namespace quindaro
