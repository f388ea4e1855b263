/*
 * Checks the start screen's one-time resolution decision and the exit dialog that undoes it, each
 * through a GameRig whose display reports a chosen desktop and records every mode change
 * requested. A click on the start screen measures the desktop and stores its size in the session.
 * Only when that size is outside the accepted range does it show a message and ask the display for
 * 1024 × 768; either way the career setup form follows. The exit dialog is opened with
 * OpenExitDialog after that click. It words its quit choice by whether a switch took effect and,
 * when one did, asks for the mode measured at start before the program ends.
 */
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "top/career_setup.h"
#include "top/start_screen.h"

using testing_support::endsProgram;
using testing_support::GameRig;

TEST(StartUp, FitTable)
{
    // The table marks the accepted range: widths 1023 to 1025 and heights 767 to 770 fit, so 1022
    // or 1026 wide, or 766 or 771 high, each get one message and one request.
    const struct {
        int w, h;
        bool fits;
    } cases[] = {{1024, 768, true},  {1023, 767, true},  {1025, 770, true},  {1022, 768, false},
                 {1026, 768, false}, {1024, 766, false}, {1024, 771, false}, {800, 600, false}};
    for (const auto& c : cases) {
        // A fresh rig per case, since the decision runs once per run and a second click on the
        // same rig would change nothing.
        GameRig rig;
        rig.platform.display.setDesktop(c.w, c.h);
        auto& g = rig.g();
        g.begin();
        g.startScreen->Form_Click();
        EXPECT_EQ(rig.messages.size(), c.fits ? 0u : 1u) << c.w << "x" << c.h;
        EXPECT_EQ(rig.platform.display.requests.size(), c.fits ? 0u : 1u) << c.w << "x" << c.h;
        EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
        EXPECT_FALSE(g.startScreen.object().isLoaded());
        EXPECT_EQ(g.session.startScreenWidth, c.w);
        EXPECT_EQ(g.session.startScreenHeight, c.h);
    }
}

TEST(StartUp, SmallDesktopExplainsAndSwitches)
{
    GameRig rig;
    rig.platform.display.setDesktop(800, 600);
    auto& g = rig.g();
    g.begin();
    g.startScreen->Label2.click();  // a credit line starts it too
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Resolución óptima");
    EXPECT_EQ(rig.messages[0].text, "El juego está pensado para una resolución de 1024 × 768 píxeles: se verá a pantalla completa, ajustado a tu monitor.");
    EXPECT_EQ(rig.messages[0].picture, 8);

    ASSERT_EQ(rig.platform.display.requests.size(), 1u);
    const auto& req = rig.platform.display.requests[0];
    EXPECT_EQ(req.width, 1024u);
    EXPECT_EQ(req.height, 768u);
    EXPECT_EQ(req.displayFrequency, 90u);
    EXPECT_EQ(req.bitsPerPixel, 24u);  // the colour depth of the last listed mode
    EXPECT_EQ(req.fields, 0x5C0000u);
    // displaySwitched records that the display took the request; the exit dialog relies on it to
    // decide whether to restore the desktop.
    EXPECT_TRUE(g.session.displaySwitched);

    // Later clicks do nothing: the decision runs once per run.
    g.startScreen->show();
    g.startScreen->Form_Click();
    EXPECT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.platform.display.requests.size(), 1u);
}

TEST(ExitDialog, TextsAndRestore)
{
    GameRig rig;
    rig.platform.display.setDesktop(800, 600);
    auto& g = rig.g();
    g.begin();
    g.startScreen->Form_Click();

    quindaro::OpenExitDialog(g);
    auto& s = g.startScreen.object();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.Label6.visible());
    EXPECT_EQ(s.Label6.caption(), "Seguir jugando");
    // the question over its choices, and no invitation to click the picture
    EXPECT_TRUE(s.Label7.visible());
    EXPECT_EQ(s.Label7.caption(), "¿Quieres salir del juego?");
    EXPECT_FALSE(s.Label4.visible());
    EXPECT_EQ(s.Label5.caption(), "Salir del juego y volver a la resolución de 800 × 600 píxeles");
    const int modeIndex = s.enumModeIndex;

    s.Label6.click();  // "Seguir jugando"
    EXPECT_FALSE(s.isLoaded());
    quindaro::OpenExitDialog(g);
    s.Form_Click();  // the background does nothing now
    EXPECT_TRUE(s.isVisible());
    // The unchanged index shows the ignored background click left the start screen's mode state as
    // it was.
    EXPECT_EQ(s.enumModeIndex, modeIndex);

    EXPECT_TRUE(endsProgram([&] { s.Label5.click(); }));
    EXPECT_TRUE(g.stage().ending());
    ASSERT_EQ(rig.platform.display.requests.size(), 2u);
    // Back to exactly the desktop measured at start.
    EXPECT_EQ(rig.platform.display.requests[1], rig.platform.display.modes.front());
}

TEST(ExitDialog, FittingDesktopEndsWithoutTouchingTheDisplay)
{
    GameRig rig;
    rig.platform.display.setDesktop(1024, 768);
    auto& g = rig.g();
    g.begin();
    g.startScreen->Form_Click();
    quindaro::OpenExitDialog(g);
    EXPECT_EQ(g.startScreen->Label5.caption(), "Salir del juego");
    EXPECT_TRUE(endsProgram([&] { g.startScreen->Label5.click(); }));
    EXPECT_TRUE(rig.platform.display.requests.empty());
}

TEST(ExitDialog, RefusedSwitchIsNotUndone)
{
    GameRig rig;
    rig.platform.display.setDesktop(1920, 1080);
    // The display refuses the switch, so the session keeps displaySwitched false and the one
    // recorded request is the refused one.
    rig.platform.display.answer = platform::Display::kChangeBadMode;
    auto& g = rig.g();
    g.begin();
    g.startScreen->Form_Click();
    EXPECT_FALSE(g.session.displaySwitched);
    quindaro::OpenExitDialog(g);
    EXPECT_TRUE(endsProgram([&] { g.startScreen->Label5.click(); }));
    // Still one request: nothing is restored after a switch that never took effect.
    EXPECT_EQ(rig.platform.display.requests.size(), 1u);
}
