// The match clock and the chance: the waits after a chance, its evaluation,
// the scene handed to the chance screen, and the resumption of play.

#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_screen.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;
using platform::val;

namespace {
constexpr platform::Color kGrey = platform::Color::rgb(128, 128, 128);
constexpr platform::Color kRed = platform::Color::rgb(255, 0, 0);

// The controls a scene shows beside its title and text.
enum class Extra { None, GoalKick, Penalty, FreeKick, Corner, Solo, Counter, HighBall, Wing, Offside, QuickFreeKick };

struct Scene {
    const char* title;
    const char* text;
    int code;      // the situation the shot resolves
    int redSkill;  // the skill that counts, -1 for none
    bool zones;    // the goal zones stay enabled
    Extra extra;
};

constexpr const char* kFreeKickTitle = "Tiro libre";
constexpr const char* kFreeKickText = "Una excelente posición para un tiro libre, preparas el balón para tu tiro.";
constexpr const char* kScoringTitle = "Oportunidad de anotar";
constexpr const char* kScoringText =
    "Tiro de gol - se desvía- estás en la posición perfecta! Esperemos que puedas confiar en tu instinto de gol.";
constexpr const char* kCrossTitle = "Gran centro";
constexpr const char* kCrossText = "Estás en la posición perfecta. Usa tu instinto de gol y anota.";
constexpr const char* kCounterTitle = "respuesta rápida";
constexpr const char* kCounterText = "Quieres intentar un tiro de media distancia o correr a la portería?";
constexpr const char* kHighBallTitle = "Pase alto dentro del área de penal";
constexpr const char* kHighBallText = "Quieres cabecear o intentar una chilena?";
constexpr const char* kWingTitle = "Le ganas a un defensa por la banda.";
constexpr const char* kWingText = "Quieres intentar correr solo o dar un centro?";
constexpr const char* kOpenShotTitle = "Espacio libre para tiro";

constexpr Scene kScenes[23] = {
    {"Saque de meta salvado", "El estadio tiempla, los espectadores esperan un tiro picado.", 0, 0, true,
     Extra::GoalKick},
    {"Tiro de penal", "Los espectadores esperan por el tiro penal.", 1, 4, true, Extra::Penalty},
    {kFreeKickTitle, kFreeKickText, 2, 4, true, Extra::FreeKick},
    {"Tiro de esquina", "El tiro de esquina se tira, un defensa te barre.", 3, 2, true, Extra::Corner},
    {"Llevas el balón lejos del portero.", "Con un poco de astucia, anotas.", 4, 3, true, Extra::None},
    {kScoringTitle, kScoringText, 5, 2, true, Extra::None},
    {kCrossTitle, kCrossText, 6, 2, true, Extra::None},
    {kOpenShotTitle, "Tratas un tiro forzado. El timing es ahora crucial!", 7, 0, true, Extra::None},
    {kOpenShotTitle, "Intentas un tiro forzado", 7, 0, true, Extra::None},
    {"Corres solo", "Quieres intentar un tiro de media distancia o continuar regateando?", 9, -1, false,
     Extra::Solo},
    {kCounterTitle, kCounterText, 10, -1, false, Extra::Counter},
    {kCounterTitle, kCounterText, 10, -1, false, Extra::Counter},
    {kCrossTitle, kCrossText, 6, 2, true, Extra::None},
    {kFreeKickTitle, kFreeKickText, 2, 4, true, Extra::FreeKick},
    {kScoringTitle, kScoringText, 5, 2, true, Extra::None},
    {kHighBallTitle, kHighBallText, 11, -1, false, Extra::HighBall},
    {kHighBallTitle, kHighBallText, 11, -1, false, Extra::HighBall},
    {"Buena oportunidad para anothar desde el arco de penal", "Debiste haber disparado!", 7, 0, true, Extra::None},
    {kWingTitle, kWingText, 18, -1, false, Extra::Wing},
    {kWingTitle, kWingText, 18, -1, false, Extra::Wing},
    {"Saque de banda cerca a la portería",
     "Brincas tratando de cabezear. Ahora el tiempo y el instinto son cruciales.", 20, 2, true, Extra::None},
    {"El oponente está en offside.", "Con un poco de astucia, puedes aprovechar la situación.", 21, -1, false,
     Extra::Offside},
    {"Falta, tiro libre", "La defensa no ha situado la barrera. Te apresuras a tirar?", 22, -1, false,
     Extra::QuickFreeKick},
};

void AddGoal(platform::Label& score) { score.setCaption(numText(floorInt(val(score.caption())) + 1)); }
}  // namespace

double MatchScreen::Now() const { return g_.clock().monotonic(); }

void MatchScreen::Timer1_Timer()
{
    const double wait = g_.Form10.object().verzog;
    if (zeitgeht == clock_state::kChance) {
        clockMark = Now();
        zeitgeht = clock_state::kWaitChance;
    } else if (zeitgeht == clock_state::kWaitChance) {
        if (Now() > clockMark + wait) {
            zeitgeht = clock_state::kIdle;
            cok_Click();
        }
    } else if (zeitgeht == clock_state::kChanceClosed) {
        clockMark = Now();
        zeitgeht = clock_state::kWaitResume;
    } else if (zeitgeht == clock_state::kWaitResume) {
        if (Now() > clockMark + 1) {
            zeitgeht = clock_state::kIdle;
            weiter_Click();
        }
    } else if (autoResume == 1) {
        clockNow = Now();
        if (static_cast<double>(roundHalfEven(clockNow - clockMark)) >= wait) {
            cok.hide();
            toran.setCaption("");
            cf.setCaption("");
            weiter.hide();
            autoResume = 0.0;
            clockNow = 0.0;
            start_Click();
        }
    }
}

void MatchScreen::weiter_Click()
{
    toran.setCaption("");
    start_Click();
}

void MatchScreen::cok_Click()
{
    cok.hide();
    abc = static_cast<std::int16_t>(abc + 1);
    auto& chanceScreen = *g_.action;
    for (int i = 0; i <= 6; ++i) {
        chanceScreen.nT[i].setForeColor(kGrey);
        chanceScreen.Label21[i].setForeColor(kGrey);
    }

    bool scene = false;
    if (opponentChance != 1 && aufg.caption() == "alineado") {
        auto& random = g_.random();
        random.randomize();
        scene = floorInt(random.next() + 0.6) == 1;
    }
    if (!scene) {
        QuickResolution();
        return;
    }

    chance = static_cast<std::int16_t>(chance + 1);
    chanceScreen.Label1[1].setCaption(numText(chance));
    hide();
    auto& random = g_.random();
    random.randomize();
    PrepareChanceScene(static_cast<int>(roundHalfEven(random.next() * 22)));
    HandOverChance();
}

void MatchScreen::QuickResolution()
{
    auto& random = g_.random();
    random.randomize();
    if (floorInt(random.next() + 0.3) == 1) {
        toran.setCaption("GOL");
        if (opponentChance == 1) {
            AddGoal(ta);
        } else {
            AddGoal(tb);
            RequestSound(g_, 2);
        }
    } else {
        toran.setCaption("ningún gol");
    }
    clockMark = Now();
    autoResume = 1.0;
}

void MatchScreen::PrepareChanceScene(int k)
{
    auto& cs = *g_.action;
    for (int i = 0; i <= 11; ++i) cs.Image16[i].setEnabled(true);

    const Scene& scene = kScenes[k];
    cs.was.setCaption(scene.title);
    cs.erg.setCaption(scene.text);
    cs.wasi = static_cast<std::int16_t>(scene.code);
    if (scene.redSkill >= 0) {
        cs.Label21[scene.redSkill].setForeColor(kRed);
        cs.nT[scene.redSkill].setForeColor(kRed);
    }
    auto showPair = [](platform::ControlArray<platform::CommandButton>& pair) {
        pair[0].show();
        pair[1].show();
    };
    switch (scene.extra) {
    case Extra::GoalKick:
        cs.mau = true;
        cs.Frame1.show();
        break;
    case Extra::Penalty: cs.Check1.show(); break;
    case Extra::FreeKick: cs.Check1.hide(); break;
    case Extra::Corner: cs.Check2.show(); break;
    case Extra::Solo: showPair(cs.los); break;
    case Extra::Counter: showPair(cs.konter); break;
    case Extra::HighBall: showPair(cs.fall); break;
    case Extra::Wing: showPair(cs.fallfl); break;
    case Extra::Offside: showPair(cs.losab); break;
    case Extra::QuickFreeKick: showPair(cs.losfo); break;
    case Extra::None: break;
    }
    if (!scene.zones) {
        for (int i = 0; i <= 11; ++i) cs.Image16[i].setEnabled(false);
    }
    for (int i : {2, 3, 1, 0, 4, 5}) cs.nT[i].setForeColor(cs.Label21[i].foreColor());
}

// The chance screen will show the prepared scene here and let the user play
// it. Until it does, the player's chance is decided at once (30 % goal) and
// play goes back to the match as the chance screen's "Continuar" does.
void MatchScreen::HandOverChance()
{
    auto& chanceScreen = *g_.action;
    auto& random = g_.random();
    random.randomize();
    if (floorInt(random.next() + 0.3) == 1) {
        AddGoal(tb);
        chanceScreen.ntort = static_cast<std::int16_t>(chanceScreen.ntort + 1);
        toran.setCaption("GOL");
        RequestSound(g_, 2);
    } else {
        toran.setCaption("ningún gol");
    }
    chanceScreen.Command1_Click();
}

}  // namespace quindaro
