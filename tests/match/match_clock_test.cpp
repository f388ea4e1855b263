// The match clock: the waiting time after a chance, the evaluation, the
// pause after the chance screen and the automatic resumption.

#include <gtest/gtest.h>

#include "frame/message_box.h"
#include "match_fixture.h"

using match_testing::Match;

namespace {

// Draws of the chance evaluation.
constexpr double kQuick = 0.1;  // an own chance of a player on the pitch stays off the chance screen
constexpr double kScene = 0.5;  // ... or goes to it
constexpr double kGoal = 0.8;
constexpr double kNoGoal = 0.1;

TEST(MatchClock, AChanceWaitsTheUsersWaitingTimeThenIsDecidedAndPlayResumes)
{
    Match t;
    t.g.Form10.object().verzog = 2;
    t.quiet(5);
    t.ownChance();
    t.m.start.click();
    ASSERT_EQ(t.m.zeitgeht, 1);

    t.advance(0.01);  // the next tick starts the wait
    EXPECT_EQ(t.m.zeitgeht, 2);
    const double mark = t.m.clockMark;
    EXPECT_NEAR(mark, t.now(), 1e-9);

    t.advance(1.98);  // still within the waiting time: nothing decided
    EXPECT_EQ(t.m.zeitgeht, 2);
    EXPECT_EQ(t.m.toran.caption(), "");
    EXPECT_EQ(t.m.abc, 4);

    t.draws({kQuick, kGoal});
    t.advance(0.03);
    EXPECT_EQ(t.m.zeitgeht, 0);
    EXPECT_EQ(t.m.autoResume, 1);
    EXPECT_EQ(t.m.abc, 5);
    EXPECT_EQ(t.m.toran.caption(), "GOL");
    EXPECT_EQ(t.m.tb.caption(), "1");
    EXPECT_EQ(t.m.chance, 0);  // a goal decided at once is the side's, not the player's
    EXPECT_EQ(t.sounds().back(), "sound2.wav");

    // Resumption after the waiting time rounded: 1.5 s for a waiting time of 2.
    t.advance(1.4);
    EXPECT_EQ(t.m.autoResume, 1);
    EXPECT_EQ(t.m.toran.caption(), "GOL");
    t.draws({0.5, 0.95, 0.99, 0.0});  // minute 5 again: the opponent's chance
    t.advance(0.2);
    EXPECT_EQ(t.m.autoResume, 0);
    EXPECT_EQ(t.m.clockNow, 0);
    EXPECT_EQ(t.m.zeitgeht, 2);  // the next tick has begun the wait
    EXPECT_EQ(t.m.abc, 5);
    EXPECT_EQ(t.m.cf.caption(), "Club B");
    EXPECT_EQ(t.m.toran.caption(), "");
}

TEST(MatchClock, TheOpponentsChanceIsAlwaysDecidedAtOnceWithoutASound)
{
    for (const char* status : {"alineado", "en la banca"}) {
        Match t;
        t.m.aufg.setCaption(status);
        t.opponentChance();
        t.m.start.click();
        t.draws({kGoal});  // no draw for the way of the chance
        t.advance(1.1);
        EXPECT_EQ(t.m.ta.caption(), "1") << status;
        EXPECT_EQ(t.m.toran.caption(), "GOL") << status;
        EXPECT_EQ(t.sounds().size(), 1u) << status;  // the kick-off whistle only
        EXPECT_EQ(t.m.abc, 1) << status;              // the chance came in the first minute
    }
}

TEST(MatchClock, OnlyAPlayerOnThePitchGetsTheChanceScreen)
{
    for (const char* status : {"en la banca", "sustituido", "recién lesionado", "en la tribuna"}) {
        Match t;
        t.m.aufg.setCaption(status);
        t.ownChance();
        t.m.start.click();
        t.draws({kNoGoal});
        t.advance(1.1);
        EXPECT_EQ(t.m.toran.caption(), "ningún gol") << status;
        EXPECT_EQ(t.m.chance, 0) << status;
        EXPECT_EQ(t.m.autoResume, 1) << status;
    }
}

TEST(MatchClock, AutomaticResumptionRoundsTheElapsedTimeHalfToEven)
{
    struct Case {
        double wait, notYet, resumed;
    };
    const Case cases[] = {{0.1, 0.45, 0.55}, {0.5, 0.45, 0.55}, {1, 0.45, 0.55}, {2, 1.45, 1.55}, {3, 2.45, 2.55}};
    for (const auto& c : cases) {
        Match t;
        t.g.Form10.object().verzog = c.wait;
        // A call that has nothing left to play: the period is over.
        t.m.abc = 50;
        t.m.Image8.setWidthTwips(20);
        t.m.toran.setCaption("ningún gol");
        t.m.cf.setCaption("Club A");
        t.m.autoResume = 1.0;
        t.m.clockMark = t.now();
        t.advance(c.notYet);
        EXPECT_EQ(t.m.autoResume, 1) << c.wait;
        EXPECT_EQ(t.m.toran.caption(), "ningún gol") << c.wait;
        t.advance(c.resumed - c.notYet);
        EXPECT_EQ(t.m.autoResume, 0) << c.wait;
        EXPECT_EQ(t.m.toran.caption(), "") << c.wait;
        EXPECT_EQ(t.m.cf.caption(), "") << c.wait;
        EXPECT_FALSE(t.m.start.visible()) << c.wait;
    }
}

TEST(MatchClock, AfterTheChanceScreenPlayGoesOnOneSecondLaterWhateverTheWaitingTime)
{
    Match t;
    t.g.Form10.object().verzog = 3;
    t.ownChance();
    t.m.start.click();
    t.draws({kScene, 0.0, kNoGoal});  // scene 0, then the player misses
    t.advance(3.035);

    auto& action = t.g.action.object();
    EXPECT_EQ(t.m.chance, 1);
    EXPECT_EQ(action.Label1[1].caption(), "1");
    EXPECT_EQ(action.was.caption(), "Saque de meta salvado");
    EXPECT_EQ(action.wasi, 0);
    EXPECT_TRUE(action.mau);
    EXPECT_TRUE(action.Frame1.visible());
    EXPECT_EQ(t.m.abc, 1);
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &t.m);
    EXPECT_EQ(t.m.toran.caption(), "ningún gol");
    // The chance screen's "Continuar" has set 3; the next tick starts the pause.
    EXPECT_EQ(t.m.zeitgeht, 4);

    t.advance(0.95);
    EXPECT_EQ(t.m.zeitgeht, 4);
    EXPECT_EQ(t.m.toran.caption(), "ningún gol");
    t.opponentChance();  // minute 1, the first of the next call
    t.advance(0.1);
    EXPECT_EQ(t.m.toran.caption(), "");
    EXPECT_EQ(t.m.zeitgeht, 2);  // the new chance waits
    EXPECT_EQ(t.m.abc, 1);
    EXPECT_EQ(t.m.cf.caption(), "Club B");
}

TEST(ChanceDispatch, TheDrawsDecideSceneOrQuickResolutionAndGoal)
{
    struct Case {
        double way, goal;
        bool scene;
        const char* outcome;
        const char* score;
    };
    const Case cases[] = {
        {0.39, 0.7, false, "GOL", "1"},          // below 0.4: decided at once
        {0.39, 0.69, false, "ningún gol", "0"},  // 30 % goal: from 0.7 on
        {0.4, 0.0, true, "ningún gol", "0"},     // from 0.4 on: the chance screen
    };
    for (const auto& c : cases) {
        Match t;
        t.ownChance();
        t.m.start.click();
        if (c.scene) {
            t.draws({c.way, 0.3, 0.1});  // scene 7, then the player misses
        } else {
            t.draws({c.way, c.goal});
        }
        t.advance(1.1);
        EXPECT_EQ(t.m.chance, c.scene ? 1 : 0) << c.way << " " << c.goal;
        EXPECT_EQ(t.m.autoResume, c.scene ? 0 : 1) << c.way << " " << c.goal;
        EXPECT_EQ(t.m.toran.caption(), c.outcome) << c.way << " " << c.goal;
        EXPECT_EQ(t.m.tb.caption(), c.score) << c.way << " " << c.goal;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.way << " " << c.goal;
    }
}

TEST(ChanceDispatch, EachSceneSetsItsTextsCodeSkillZonesAndButtons)
{
    using Pair = platform::ControlArray<platform::CommandButton> quindaro::ChanceScreen::*;
    using quindaro::ChanceScreen;
    struct Case {
        double r;  // k = r x 22 rounded half to even
        const char* title;
        const char* text;
        int code;
        int redSkill;  // -1: none
        bool zones;
        Pair pair;
    };
    const char* freeKick = "Una excelente posición para un tiro libre, preparas el balón para tu tiro.";
    const char* scoring =
        "Tiro de gol - se desvía- estás en la posición perfecta! Esperemos que puedas confiar en tu instinto de gol.";
    const char* cross = "Estás en la posición perfecta. Usa tu instinto de gol y anota.";
    const char* counter = "Quieres intentar un tiro de media distancia o correr a la portería?";
    const char* highBall = "Quieres cabecear o intentar una chilena?";
    const char* wing = "Quieres intentar correr solo o dar un centro?";
    const Case cases[] = {
        {0.02, "Saque de meta salvado", "El estadio tiempla, los espectadores esperan un tiro picado.", 0, 0, true,
         nullptr},
        {0.03, "Tiro de penal", "Los espectadores esperan por el tiro penal.", 1, 4, true, nullptr},
        {2 / 22.0, "Tiro libre", freeKick, 2, 4, true, nullptr},
        {3 / 22.0, "Tiro de esquina", "El tiro de esquina se tira, un defensa te barre.", 3, 2, true, nullptr},
        {4 / 22.0, "Llevas el balón lejos del portero.", "Con un poco de astucia, anotas.", 4, 3, true, nullptr},
        {5 / 22.0, "Oportunidad de anotar", scoring, 5, 2, true, nullptr},
        {6 / 22.0, "Gran centro", cross, 6, 2, true, nullptr},
        {7 / 22.0, "Espacio libre para tiro", "Tratas un tiro forzado. El timing es ahora crucial!", 7, 0, true,
         nullptr},
        {8 / 22.0, "Espacio libre para tiro", "Intentas un tiro forzado", 7, 0, true, nullptr},
        {9 / 22.0, "Corres solo", "Quieres intentar un tiro de media distancia o continuar regateando?", 9, -1, false,
         &ChanceScreen::los},
        {10 / 22.0, "respuesta rápida", counter, 10, -1, false, &ChanceScreen::konter},
        {11 / 22.0, "respuesta rápida", counter, 10, -1, false, &ChanceScreen::konter},
        {12 / 22.0, "Gran centro", cross, 6, 2, true, nullptr},
        {13 / 22.0, "Tiro libre", freeKick, 2, 4, true, nullptr},
        {14 / 22.0, "Oportunidad de anotar", scoring, 5, 2, true, nullptr},
        {15 / 22.0, "Pase alto dentro del área de penal", highBall, 11, -1, false, &ChanceScreen::fall},
        {16 / 22.0, "Pase alto dentro del área de penal", highBall, 11, -1, false, &ChanceScreen::fall},
        {17 / 22.0, "Buena oportunidad para anothar desde el arco de penal", "Debiste haber disparado!", 7, 0, true,
         nullptr},
        {18 / 22.0, "Le ganas a un defensa por la banda.", wing, 18, -1, false, &ChanceScreen::fallfl},
        {19 / 22.0, "Le ganas a un defensa por la banda.", wing, 18, -1, false, &ChanceScreen::fallfl},
        {20 / 22.0, "Saque de banda cerca a la portería",
         "Brincas tratando de cabezear. Ahora el tiempo y el instinto son cruciales.", 20, 2, true, nullptr},
        {21 / 22.0, "El oponente está en offside.", "Con un poco de astucia, puedes aprovechar la situación.", 21, -1,
         false, &ChanceScreen::losab},
        {0.98, "Falta, tiro libre", "La defensa no ha situado la barrera. Te apresuras a tirar?", 22, -1, false,
         &ChanceScreen::losfo},
    };
    const platform::Color grey = platform::Color::rgb(128, 128, 128);
    const platform::Color red = platform::Color::rgb(255, 0, 0);
    for (const auto& c : cases) {
        Match t;
        t.ownChance();
        t.m.start.click();
        t.draws({kScene, c.r, kNoGoal});
        t.advance(1.1);

        auto& cs = t.g.action.object();
        EXPECT_EQ(cs.was.caption(), c.title) << c.r;
        EXPECT_EQ(cs.erg.caption(), c.text) << c.r;
        EXPECT_EQ(cs.wasi, c.code) << c.r;
        for (int i = 0; i <= 6; ++i) {
            const platform::Color want = i == c.redSkill ? red : grey;
            EXPECT_TRUE(cs.Label21[i].foreColor() == want) << c.r << " caption " << i;
            EXPECT_TRUE(cs.nT[i].foreColor() == want) << c.r << " value " << i;
        }
        for (int i = 0; i <= 11; ++i) EXPECT_EQ(cs.Image16[i].enabled(), c.zones) << c.r << " zone " << i;
        for (Pair p : {&ChanceScreen::los, &ChanceScreen::konter, &ChanceScreen::fall, &ChanceScreen::fallfl,
                       &ChanceScreen::losab, &ChanceScreen::losfo}) {
            EXPECT_EQ((cs.*p)[0].visible(), p == c.pair) << c.r;
            EXPECT_EQ((cs.*p)[1].visible(), p == c.pair) << c.r;
        }
        EXPECT_EQ(cs.mau, c.code == 0) << c.r;
        EXPECT_EQ(cs.Frame1.visible(), c.code == 0) << c.r;
        EXPECT_EQ(cs.Check1.visible(), c.code == 1) << c.r;
        EXPECT_EQ(cs.Check2.visible(), c.code == 3) << c.r;
    }
}

TEST(MatchClock, AWaitAcrossMidnightEnds)
{
    Match t;
    t.rig.platform.clock.setTimeOfDay(86399.6);
    t.ownChance();
    t.m.start.click();
    t.draws({kQuick, kNoGoal});
    t.advance(1.2);
    EXPECT_EQ(t.m.toran.caption(), "ningún gol");
    EXPECT_EQ(t.m.autoResume, 1);
}

TEST(MatchClock, ATickInsideAModalBoxDuringTheMatchDoesNothing)
{
    Match t;
    t.quiet(46);
    t.m.start.click();  // half-time: the clock is idle, nothing pending
    ASSERT_TRUE(t.g.HZ.object().isVisible());
    t.rig.platform.host.pushResponder([&](platform::Form& box) {
        t.advance(5);  // thousands of ticks; a draw here would fail the test
        dynamic_cast<quindaro::MessageBox&>(box).Label3.click();
    });
    quindaro::ShowMessage(t.g, "Una fuerte falta, te levantas, eres suertudo.", "Lesión", 4);
    EXPECT_EQ(t.m.zeitgeht, 0);
    EXPECT_EQ(t.m.autoResume, 0);
    EXPECT_EQ(t.m.abc, 45);
    EXPECT_EQ(t.barTwips(), 5535);
    EXPECT_EQ(t.m.halbzeit, 45);
    EXPECT_EQ(t.g.stage().activeForm(), &t.g.HZ.object());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

}  // namespace
