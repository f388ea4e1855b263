// The chance screen on the real host: the power bar grows while the mouse
// is held on a goal zone, the release reaches the zone even when the
// pointer has left it, and the power is the time between the press's and
// the release's stamps, however long the machine took to handle them. With QUINDARO_SHOTS set to a folder, the screen in
// the middle of a hold is saved there to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>

#include <string>

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "support/match_parts.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "shots.h"
#include "stage_mouse.h"
#include "support/match_sheet.h"

namespace {

// A career on the chance screen with a shot on goal.
quindaro::ChanceScreen& OpenShotOnGoal(QtGame& t)
{
    t.startCareerDirectly();
    quindaro::ChanceScreen& cs = t.g.chanceScreen.object();
    t.host.dispatch([&] {
        testing_support::MatchParts m{t.g};
        testing_support::SetOwnSide(t.g, "FC Hollerau 1905");
        testing_support::SetLineUp(t.g, "titular");
        m.show();
        m.hide();
        quindaro::ChanceEngine(t.g.rules(), cs).EnterSituation(5);
    });
    EXPECT_FALSE(t.host.ended()) << HostProbe::lastError(t.host);
    EXPECT_TRUE(cs.isVisible());
    return cs;
}

TEST_F(QtGame, AHoldOnAGoalZoneLoadsTheBarAndAReleaseAnywhereShoots)
{
    quindaro::ChanceScreen& cs = OpenShotOnGoal(*this);
    ASSERT_TRUE(cs.isVisible());

    const QWidget* zone = HostProbe::widgetFor(host, cs.Image16[4]);
    ASSERT_NE(zone, nullptr);
    pressStage(host, zone->geometry().center());
    // the ticks grow the bar
    EXPECT_TRUE(QTest::qWaitFor([&] { return cs.Image8.widthTwips() > quindaro::PowerBar::kRestTwips; }, 30000));
    host.dispatch([] {});
    SaveShot(host, "action_hold.png");

    // Released far from the goal, stamped 0.245 s after the press: the zone
    // pressed gets it, with 24.5 hundredths, to even 24.
    releaseStage(host, QPoint(900, 700), 245);
    EXPECT_EQ(cs.powerGauge.value(), 24);
    EXPECT_FALSE(cs.secondResult.caption().empty());  // the keeper, whatever he did
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(cs.Image16[k].enabled()) << k;
    SaveShot(host, "action_shot.png");
}

// Esc during a hold opens the quit question, which ends the hold: beneath
// the box the bar rests and the release shoots nothing; after "Continuar"
// the next hold is a shot of its own.
TEST_F(QtGame, EscDuringAHoldLeavesTheBarAtRestAndShootsNothing)
{
    quindaro::ChanceScreen& cs = OpenShotOnGoal(*this);
    ASSERT_TRUE(cs.isVisible());
    QGraphicsView* view = host.window();
    const QPoint zone = onView(host, HostProbe::widgetFor(host, cs.Image16[4])->geometry().center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, zone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cs.Image8.widthTwips() > quindaro::PowerBar::kRestTwips; }, 30000));
    // The bar's ticks, counted: the checks below wait for ticks, not for time.
    int ticks = 0;
    const auto tick = cs.Timer1.onTimer;
    cs.Timer1.onTimer = [&] {
        ++ticks;
        tick();
    };
    auto waitForTicks = [&](int n) {
        const int until = ticks + n;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= until; }, 30000));
    };

    bool inside = false;
    QObject user;  // acts on the box once it is up
    QTimer::singleShot(50, &user, [&] {
        inside = true;
        const auto& box = g.messageBox.object();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.Label2.caption(), "¿Salir del juego?");
        waitForTicks(2);  // the bar's timer ticks beneath the box
        EXPECT_EQ(cs.powerGauge.value(), 0);
        EXPECT_EQ(cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, zone);
        click(box.Label5);  // "Seguir jugando"
    });
    modalsExpected = 1;
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();

    ASSERT_TRUE(inside);
    waitForTicks(2);
    host.dispatch([] {});
    EXPECT_EQ(cs.powerGauge.value(), 0);
    EXPECT_EQ(cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);
    EXPECT_TRUE(cs.secondResult.caption().empty());  // no shot
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(cs.Image16[k].enabled()) << k;

    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, zone);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, zone, 300);
    EXPECT_EQ(cs.powerGauge.value(), 30);
    EXPECT_FALSE(cs.secondResult.caption().empty());
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(cs.Image16[k].enabled()) << k;
    cs.Timer1.onTimer = tick;
}

// The choices decided at once and the free kick, each from its entry to
// "Continuar", clicked on the real host; with QUINDARO_SHOTS set, the screen
// is saved as offered and as decided.
TEST_F(QtGame, EachNewSituationPlaysFromEntryToContinue)
{
    startCareerDirectly();
    quindaro::ChanceScreen& cs = g.chanceScreen.object();
    struct Case {
        int row;
        const char* name;
        platform::ControlArray<platform::CommandButton>* pair;  // none: a shot
        int button;
    };
    const Case cases[] = {
        {2, "wall", nullptr, 0},
        {15, "bicycle", &cs.highBallPair, 0},
        {18, "wing", &cs.wingPair, 0},
        {21, "offside", &cs.offsidePair, 1},
        {16, "header", &cs.highBallPair, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.dispatch([&] {
            testing_support::MatchParts m{g};
            testing_support::SetOwnSide(g, "FC Hollerau 1905");
            testing_support::SetLineUp(g, "titular");
            m.show();
            m.hide();
            quindaro::ChanceEngine(g.rules(), cs).EnterSituation(c.row);
        });
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        ASSERT_TRUE(cs.isVisible());
        SaveShot(host, std::string("action_") + c.name + ".png");
        if (c.pair != nullptr) {
            click((*c.pair)[c.button]);
            EXPECT_FALSE((*c.pair)[0].visible());
            EXPECT_FALSE((*c.pair)[1].visible());
        }
        if (cs.Image16[4].enabled()) {
            // a shot: a short press and release on a zone
            QWidget* zone = widget(cs.Image16[4]);
            ASSERT_NE(zone, nullptr);
            QTest::mousePress(zone, Qt::LeftButton);
            QTest::mouseRelease(zone, Qt::LeftButton, {}, QPoint(), 150);
            QCoreApplication::processEvents();
            EXPECT_EQ(cs.powerGauge.value(), 15);
        }
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        EXPECT_FALSE(cs.secondResult.caption().empty() && cs.firstResult.caption().empty()) << "no outcome";
        for (int k = 0; k < 12; ++k) EXPECT_FALSE(cs.Image16[k].enabled()) << k;
        SaveShot(host, std::string("action_") + c.name + "_done.png");
        click(cs.Command1);
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        EXPECT_FALSE(cs.isVisible());
        EXPECT_TRUE(testing_support::MatchParts(g).isVisible());
        EXPECT_FALSE(cs.scene.visible());
    }
}

}  // namespace
