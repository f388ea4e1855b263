// The two entries of a chance: the situation drawn by the match engine's
// chance evaluation, and the penalty after a dive.

#include <cstdint>
#include <string>

#include "chance/chance_screen.h"
#include "chance/goal_zones.h"
#include "game/game.h"
#include "match/match_screen.h"
#include "platform/field_count.h"
#include "platform/text.h"

namespace quindaro {

using platform::numText;

namespace {

// What a situation offers beside its title and text.
enum class Offer { None, ShotKinds, FoolTheKeeper, NoTick, Dive, Solo, Counter, HighBall, Wing, Offside, QuickFreeKick };

struct Situation {
    const char* title;
    const char* text;
    int code;      // wasi
    int redSkill;  // the skill that counts, -1 for none
    Offer offer;
};

constexpr const char* kFreeKickTitle = "Tiro libre";
constexpr const char* kFreeKickText = "Una excelente posición para un tiro libre: preparas el balón para tu tiro.";
constexpr const char* kScoringTitle = "Ocasión de gol";
constexpr const char* kScoringText =
    "Un tiro a puerta se desvía: ¡estás en la posición perfecta! Ojalá puedas confiar en tu instinto de gol.";
constexpr const char* kCrossTitle = "Gran centro";
constexpr const char* kCrossText = "Estás en la posición perfecta. Usa tu instinto de gol y marca.";
constexpr const char* kCounterTitle = "Contraataque rápido";
constexpr const char* kCounterText = "¿Quieres tirar desde media distancia o correr hacia la portería?";
constexpr const char* kHighBallTitle = "Balón alto dentro del área";
constexpr const char* kHighBallText = "¿Quieres cabecear o intentar una chilena?";
constexpr const char* kWingTitle = "Le ganas la espalda a un defensa por la banda.";
constexpr const char* kWingText = "¿Quieres irte solo o dar un centro?";
constexpr const char* kOpenShotTitle = "Espacio libre para tirar";
constexpr const char* kPenaltyText = "Todo el estadio espera el penalti.";

// By the draw r = 0..22.
constexpr Situation kSituations[23] = {
    {"Saque de puerta interceptado", "El estadio tiembla: la grada espera un tiro picado.", 0, 0, Offer::ShotKinds},
    {"Penalti", kPenaltyText, 1, 4, Offer::FoolTheKeeper},
    {kFreeKickTitle, kFreeKickText, 2, 4, Offer::NoTick},
    {"Saque de esquina", "Sacan de esquina y un defensa te derriba.", 3, 2, Offer::Dive},
    {"Dejas atrás al portero.", "Con un poco de astucia, marcas.", 4, 3, Offer::None},
    {kScoringTitle, kScoringText, 5, 2, Offer::None},
    {kCrossTitle, kCrossText, 6, 2, Offer::None},
    {kOpenShotTitle, "Intentas un tiro forzado. ¡Ahora el momento justo es crucial!", 7, 0, Offer::None},
    {kOpenShotTitle, "Intentas un tiro forzado.", 7, 0, Offer::None},
    {"Corres solo", "¿Quieres tirar desde media distancia o seguir regateando?", 9, -1, Offer::Solo},
    {kCounterTitle, kCounterText, 10, -1, Offer::Counter},
    {kCounterTitle, kCounterText, 10, -1, Offer::Counter},
    {kCrossTitle, kCrossText, 6, 2, Offer::None},
    {kFreeKickTitle, kFreeKickText, 2, 4, Offer::NoTick},
    {kScoringTitle, kScoringText, 5, 2, Offer::None},
    {kHighBallTitle, kHighBallText, 11, -1, Offer::HighBall},
    {kHighBallTitle, kHighBallText, 11, -1, Offer::HighBall},
    {"Buena ocasión para marcar desde la media luna del área", "¡Tienes que disparar!", 7, 0, Offer::None},
    {kWingTitle, kWingText, 18, -1, Offer::Wing},
    {kWingTitle, kWingText, 18, -1, Offer::Wing},
    {"Saque de banda cerca de la portería",
     "Saltas tratando de cabecear. Ahora el momento justo y el instinto son cruciales.", 20, 2, Offer::None},
    {"El rival intenta dejarte en fuera de juego.", "Con un poco de astucia, puedes aprovechar la situación.", 21, -1,
     Offer::Offside},
    {"Falta, tiro libre", "La defensa aún no ha formado la barrera. ¿Te apresuras a tirar?", 22, -1, Offer::QuickFreeKick},
};
constexpr const char* kDivePenaltyTitle = "Penalti (después de tirarte)";
}  // namespace

void AddSituationTexts(TableTexts& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<Situation> == 5);
    for (int r = 0; r < 23; ++r) {
        const std::string row = "situations.cpp kSituations[" + std::to_string(r) + "]";
        out.emplace_back(row + ".title", kSituations[r].title);
        out.emplace_back(row + ".text", kSituations[r].text);
    }
    out.emplace_back("situations.cpp kDivePenaltyTitle", kDivePenaltyTitle);
}

void ChanceScreen::EnterSituation(int r)
{
    if (r < 0 || r > 22) throw platform::GameError("Situación de gol no válida: " + std::to_string(r));
    EnableZones(true);
    const Situation& s = kSituations[r];
    was.setCaption(s.title);
    wasi = static_cast<std::int16_t>(s.code);
    erg.setCaption(s.text);
    if (s.redSkill >= 0) HighlightSkill(s.redSkill);

    auto offerPair = [this](platform::ControlArray<platform::CommandButton>& pair) {
        pair[0].show();
        pair[1].show();
        EnableZones(false);
    };
    switch (s.offer) {
    case Offer::ShotKinds:
        mau = true;
        ShowShotKinds(true);
        ChooseDefaultShotKind();
        break;
    case Offer::FoolTheKeeper: Check1.show(); break;
    case Offer::NoTick: Check1.hide(); break;
    case Offer::Dive: Check2.show(); break;
    case Offer::Solo: offerPair(los); break;
    case Offer::Counter: offerPair(konter); break;
    case Offer::HighBall: offerPair(fall); break;
    case Offer::Wing: offerPair(fallfl); break;
    case Offer::Offside: offerPair(losab); break;
    case Offer::QuickFreeKick: offerPair(losfo); break;
    case Offer::None: break;
    }
    if (s.code == situation::kThrowInHeader) EnableZones(true);
    ShowScene(s.code == situation::kFreeKick    ? Scene::Wall
              : s.code == situation::kHighBall ? Scene::BicycleKick
              : s.code == situation::kWing     ? Scene::Wing
                                               : Scene::None);
    for (int i : {2, 3, 1, 0, 4, 5}) nT[i].setForeColor(Label21[i].foreColor());
    entryPending_ = true;
    show();
}

// The penalty won by diving. The skill colours of the last chance stay
// (the match engine has not greyed them), and the match screen stays
// visible beneath.
void ChanceScreen::EnterDivePenalty()
{
    was.setCaption(kDivePenaltyTitle);
    wasi = situation::kPenalty;
    erg.setCaption(kPenaltyText);
    Check1.show();
    auto& match = *g_.Form2;
    match.chance = static_cast<std::int16_t>(match.chance + 1);
    Label1[1].setCaption(numText(match.chance));
    HighlightSkill(4);
    EnableZones(true);
    ShowScene(Scene::None);
    for (int i : {3, 1, 0, 4, 5}) nT[i].setForeColor(Label21[i].foreColor());
    entryPending_ = true;
    show();
}

}  // namespace quindaro
