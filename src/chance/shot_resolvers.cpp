// The shots: each situation decides a released shot on its skills, the
// power's distance from the optimum and a few draws, writes the result
// lines, books a goal and moves the skills that decided it.

#include <string>

#include "career/career_record.h"
#include "chance/chance_screen.h"
#include "chance/goal_zones.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/field_count.h"
#include "platform/text.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::fix;
using platform::numText;
using platform::roundHalfEven;

namespace {
constexpr int kShotPower = 0, kInstinct = 2, kCleverness = 3, kSetPieces = 4;
constexpr int kMisKickSound = 16;
using Floor = ChanceScreen::Floor;
}  // namespace

// The keeper, then the instinct score: the header after a throw-in and the
// shot alone before the keeper differ only in these.
struct InstinctShot {
    bool writesFirstLine;     // "Cabeceas ..." into erga; otherwise instinct turns red
    double keeperAdd;         // the keeper holds when round(r + keeperAdd) >= 1
    const char* keeperHolds;
    const char* keeperBeaten;
    double factorAdd;         // f = round(r + factorAdd)
    int deviationWeight;
    int target;               // the score needed
    const char* onTarget;
    const char* miss;
    bool defenderOnLine;
    int gain;                 // goal instinct after a goal
};
namespace {
constexpr InstinctShot kThrowInHeader{true, 0.1, "El portero para el balón sin problemas.", "El portero no reacciona.",
                                      0.5, 4, 40, "El balón vuela hacia la portería.", "El balón roza la portería.",
                                      true, 1};
constexpr InstinctShot kOneOnOneShot{false, 0.0, "El portero es rápido y agarra el balón.",
                                     "El portero no tiene nada que hacer.", 1.0, 3, 30,
                                     "El balón entra en la portería: eres un verdadero goleador. ¡Gooool!",
                                     "El balón se va por encima de la portería; esta tenías que haberla marcado.",
                                     false, 2};
}  // namespace

void AddInstinctShotTexts(TableTexts& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<InstinctShot> == 11);
    for (const auto& [name, shot] :
         {std::pair{"kThrowInHeader", &kThrowInHeader}, std::pair{"kOneOnOneShot", &kOneOnOneShot}}) {
        const std::string table = std::string("shot_resolvers.cpp ") + name;
        out.emplace_back(table + ".keeperHolds", shot->keeperHolds);
        out.emplace_back(table + ".keeperBeaten", shot->keeperBeaten);
        out.emplace_back(table + ".onTarget", shot->onTarget);
        out.emplace_back(table + ".miss", shot->miss);
    }
}

double ChanceScreen::Draw()
{
    auto& random = g_.random();
    random.randomize();
    return random.next();
}

int ChanceScreen::Skill(int i) const
{
    if (i < 0 || i > 6) throw platform::GameError("Habilidad no válida: " + std::to_string(i));
    return static_cast<int>(fix(valueOf(g_.Form1->Label3[i])));
}

int ChanceScreen::Deviation() const { return PowerDeviation(schu.value()); }

// A skill times a rounded draw plus c, truncated.
int ChanceScreen::Scored(int skill, double add)
{
    const double r = Draw();
    return static_cast<int>(fix(Skill(skill) * static_cast<double>(roundHalfEven(r + add))));
}

void ChanceScreen::ResolveShot(int zone)
{
    if (zone < 0 || zone >= goal::kZones) throw platform::GameError("Zona de gol no válida: " + std::to_string(zone));
    switch (wasi) {
    case situation::kGoalKick:
        if (mau) ResolveChip(zone);
        else ResolveNormalShot(zone);
        break;
    case situation::kPenalty: ResolvePenalty(zone); break;
    case situation::kFreeKick: ResolveFreeKick(zone); break;
    case situation::kCornerHeader: ResolveCornerHeader(zone); break;
    case situation::kRoundTheKeeper: ResolveRoundTheKeeper(); break;
    case situation::kShotOnGoal: ResolveOneOnOneShot(zone); break;
    case situation::kCrossHeader: ResolveCrossHeader(zone); break;
    case situation::kForcedLongShot: ResolveForcedLongShot(zone); break;
    case situation::kThrowInHeader: ResolveThrowInHeader(zone); break;
    default: break;
    }
}

void ChanceScreen::ResolveRoundTheKeeper()
{
    HighlightSkill(kCleverness);
    const int d = Deviation();
    const int score = Scored(kCleverness, 1.0) - 3 * d;
    const bool beaten = roundHalfEven(Draw() + 0.2) >= 1;
    if (beaten && score >= 45) {
        ergc.setCaption("¡Claro que es gol! ¡Goooool!");
        BookPlayerGoal();
        RaiseSkill(kCleverness, 2, 90);
    } else if (beaten) {
        ergc.setCaption("El balón pasa junto al poste. ¿Cómo has podido fallar esa ocasión?");
        Image3.show();
        LowerSkill(kCleverness, Floor::AtLeast10);
    } else {
        ergc.setCaption("El portero corrige su error y te quita el balón del pie.");
        Image13.hide();
        Image22.show();
        LowerSkill(kCleverness, Floor::AtLeast10);
    }
}

void ChanceScreen::ResolveChip(int zone)
{
    const int d = Deviation();
    if (d > 4) {
        erga.setCaption("El portero tiene el balón.");
        LowerSkill(kCleverness, Floor::Above10);
        ShowShotKinds(false);
        ShowZonePicture(zone);
        return;
    }
    erga.setCaption("El balón vuela sobre el portero.");
    const int score = Scored(kCleverness, 1.0);
    ShowShotKinds(false);
    if (score >= 30) {
        ergc.setCaption("El balón entra en la portería y la afición grita: ¡Gooooool!");
        auto& fans = g_.Form4->fabo;
        fans.setCaption(numText(fix(valueOf(fans)) + 1));
        BookPlayerGoal();
        RaiseSkill(kCleverness, 2, 90);
    } else {
        ergc.setCaption("El balón se va fuera.");
        Image3.show();
        LowerSkill(kCleverness, Floor::Above10);
    }
}

void ChanceScreen::ResolveNormalShot(int zone)
{
    ShowShotKinds(false);
    erga.setCaption("¡Disparas a puerta!");
    if (roundHalfEven(Draw()) >= 1) {
        ergb.setCaption("El portero tiene el balón.");
        LowerSkill(kCleverness, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption("El portero está vencido.");
    const int d = Deviation();
    const int score = Scored(kShotPower, 0.5) - 3 * d;
    if (score >= 30) {
        ergc.setCaption(
            "El balón entra en la portería (aunque un tiro picado se habría visto mejor). ¡Goool!");
        BookPlayerGoal();
        RaiseSkill(kShotPower, 1, 80);
    } else {
        ergc.setCaption("El balón se va fuera; tenías que haberla picado.");
        Image3.show();
        LowerSkill(kShotPower, Floor::Above10);
    }
}

void ChanceScreen::ResolvePenalty(int zone)
{
    HighlightSkill(kSetPieces);
    Command1.setEnabled(true);
    bool fooled = false;
    if (trickChosen == 1) {
        fooled = roundHalfEven(Draw() + 0.2) >= 1;
        erga.setCaption(fooled ? "Engañaste al portero." : "No pudiste engañar al portero.");
        trickChosen = 0;
        Check1.setValue(0);
    }
    if (!fooled && Draw() >= 0.7) {
        ergb.setCaption("El portero tiene el balón.");
        LowerSkill(kSetPieces, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption("El portero está vencido.");
    const int d = Deviation();
    const int score = Scored(kSetPieces, 0.6) - 3 * d;
    if (score >= 30) {
        ergc.setCaption("El balón entra en la portería. ¡Gooool!");
        BookPlayerGoal();
        RaiseSkill(kSetPieces, 2, 90);
    } else {
        ergc.setCaption("El balón se va fuera.");
        Image3.show();
        LowerSkill(kSetPieces, Floor::Above10);
    }
}

void ChanceScreen::ResolveFreeKick(int zone)
{
    if (roundHalfEven(Draw() + 0.4) == 0) {
        erga.setCaption("El balón da en la barrera.");
        LowerSkill(kSetPieces, Floor::Above10);
        return;
    }
    erga.setCaption("¡El balón pasa por encima de la barrera!");
    if (roundHalfEven(Draw() + 0.2) >= 1) {
        ergb.setCaption("El portero salta y detiene el balón.");
        LowerSkill(kSetPieces, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption("El portero está vencido.");
    const int d = Deviation();
    const int score = Scored(kSetPieces, 1.0) - 4 * d;
    if (score >= 45) {
        ergc.setCaption("El balón entra en la portería. ¡Gooool!");
        BookPlayerGoal();
        RaiseSkill(kSetPieces, 2, 90);
    } else {
        ergc.setCaption("El balón se va fuera.");
        Image3.show();
        LowerSkill(kSetPieces, Floor::Above10);
    }
}

void ChanceScreen::ResolveCornerHeader(int zone)
{
    HighlightSkill(kInstinct);
    if (trickChosen == 1) {
        JudgeDive();
        return;
    }
    erga.setCaption("¡Hermoso cabezazo hacia la portería!");
    if (roundHalfEven(Draw()) >= 1) {
        ergb.setCaption("El portero tiene el balón.");
        LowerSkill(kInstinct, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption("El portero está vencido.");
    const int d = Deviation();
    const int setPieces = Scored(kSetPieces, 0.5);
    const int instinct = Scored(kInstinct, 0.5);
    if (setPieces + instinct - 3 * d >= 40) {
        ergc.setCaption("El balón entra en la portería: ¡excelente gol!");
        BookPlayerGoal();
        RaiseSkill(kSetPieces, 1, 90);
        RaiseSkill(kInstinct, 1, 90);
        return;
    }
    ergc.setCaption("El balón pasa cerca del poste: ¡qué lástima!");
    Image3.show();
    // Both fall together, or neither does.
    if (Skill(kInstinct) > 10 && Skill(kSetPieces) > 10) {
        auto& skills = g_.Form1->Label3;
        skills[kInstinct].setCaption(numText(Skill(kInstinct) - 1));
        skills[kSetPieces].setCaption(numText(Skill(kSetPieces) - 1));
        skills[6].setCaption(numText(Skill(6) - 2));
        for (int i : {kSetPieces, kInstinct, 6}) nT[i].setCaption(skills[i].caption());
    }
}

void ChanceScreen::JudgeDive()
{
    if (roundHalfEven(Draw()) >= 1) {
        erga.setCaption("El árbitro te manda levantarte. La afición se enfada.");
        auto& fans = g_.Form4->fabo;
        fans.setCaption(numText(fix(valueOf(fans)) - 1));
        trickChosen = 0;
        Check2.setValue(0);
        return;
    }
    erga.setCaption("El árbitro pita penalti.");
    wasi = situation::kPenalty;
    HighlightSkill(kSetPieces);
    SetSkillColour(kInstinct, colors::kMuted);
    was.setCaption("Penalti (aunque fue simulado)");
    erg.setCaption("Todo el estadio espera el penalti.");
    Check1.show();
    Check2.hide();
    schu.setValue(0);
    Image8.setWidthTwips(PowerBar::kRestTwips);
    trickChosen = 0;
    Check2.setValue(0);
    Command1.setEnabled(false);
    EnableZones(true);
}

void ChanceScreen::ResolveCrossHeader(int zone)
{
    erga.setCaption("¡Hermoso cabezazo hacia la portería!");
    if (roundHalfEven(Draw()) >= 1) {
        ergb.setCaption("El portero salta y detiene el balón.");
        LowerSkill(kInstinct, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption("El portero salta, pero no llega.");
    const int d = Deviation();
    if (Scored(kInstinct, 0.5) - 3 * d < 25) {
        ergc.setCaption("El balón roza la portería.");
        Image3.show();
        LowerSkill(kInstinct, Floor::Above10);
        return;
    }
    ergc.setCaption("El balón vuela en dirección a la portería.");
    if (roundHalfEven(Draw() + 0.2) >= 1) {
        ergc.setCaption(ergc.caption() + " ¡Goool!");
        BookPlayerGoal();
        RaiseSkill(kInstinct, 1, 90);
    } else {
        ergc.setCaption(ergc.caption() + " Un defensa lo saca bajo palos.");
        LowerSkill(kInstinct, Floor::Above10);
    }
}

void ChanceScreen::ResolveOnInstinct(const InstinctShot& s, int zone)
{
    if (s.writesFirstLine) erga.setCaption("Cabeceas hacia la portería.");
    else HighlightSkill(kInstinct);
    if (roundHalfEven(Draw() + s.keeperAdd) >= 1) {
        ergb.setCaption(s.keeperHolds);
        LowerSkill(kInstinct, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption(s.keeperBeaten);
    const int d = Deviation();
    if (Scored(kInstinct, s.factorAdd) - s.deviationWeight * d < s.target) {
        ergc.setCaption(s.miss);
        Image3.show();
        LowerSkill(kInstinct, Floor::Above10);
        return;
    }
    ergc.setCaption(s.onTarget);
    if (s.defenderOnLine) {
        if (roundHalfEven(Draw() + 0.2) < 1) {
            ergc.setCaption(ergc.caption() + " Un defensa lo saca bajo palos.");
            LowerSkill(kInstinct, Floor::Above10);
            return;
        }
        ergc.setCaption(ergc.caption() + " Hermoso cabezazo. ¡Gooool!");
    }
    BookPlayerGoal();
    RaiseSkill(kInstinct, s.gain, 90);
}

void ChanceScreen::ResolveThrowInHeader(int zone) { ResolveOnInstinct(kThrowInHeader, zone); }
void ChanceScreen::ResolveOneOnOneShot(int zone) { ResolveOnInstinct(kOneOnOneShot, zone); }

void ChanceScreen::ResolveForcedLongShot(int zone)
{
    HighlightSkill(kShotPower);
    torw[0].hide();
    torw[1].hide();
    const int d = Deviation();
    if (d > 6) {
        RequestSound(g_, kMisKickSound);
        erga.setCaption("Le das al césped. La afición se burla de ti.");
        LowerSkill(kShotPower, Floor::Above5);
        if (roundHalfEven(Draw() + 0.35) < 1) {
            auto& fans = g_.Form4->fabo;
            fans.setCaption(numText(fix(valueOf(fans)) - 1));
        }
        return;
    }
    erga.setCaption("¡Magnífico tiro!");
    if (roundHalfEven(Draw() + 0.2) < 1) {
        ergb.setCaption("La defensa detiene tu tiro.");
        LowerSkill(kShotPower, Floor::Above10);
        return;
    }
    ergb.setCaption("El balón se acerca a la portería.");
    if (roundHalfEven(Draw() + 0.1) >= 1) {
        ergb.setCaption(ergb.caption() + " El portero tiene el balón. Mala suerte.");
        LowerSkill(kShotPower, Floor::Above10);
        ShowZonePicture(zone);
        return;
    }
    ergb.setCaption(ergb.caption() + " El portero no tiene nada que hacer.");
    if (Scored(kShotPower, 1.0) - 3 * d >= 30) {
        ergc.setCaption("El balón entra en la portería y el entrenador se emociona. ¡Goool!");
        auto& coach = g_.Form4->trbo;
        coach.setCaption(numText(fix(valueOf(coach)) + 1));
        BookPlayerGoal();
        RaiseSkill(kShotPower, 1, 90);
    } else {
        ergc.setCaption("El balón se va rozando el poste. ¡Por un pelo!");
        Image3.show();
        LowerSkill(kShotPower, Floor::Above10);
    }
}

}  // namespace quindaro
