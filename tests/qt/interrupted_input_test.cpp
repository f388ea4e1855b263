// Input cut short on the real host: the window's close button asks the
// game's own quit question (and does nothing over a modal box), and a hold
// on the goal that Esc interrupts ends without a shot.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "qt_game.h"

namespace {

struct Interrupted : QtGame {
    Interrupted()
    {
        // A box that never lets its caller go would hang the suite.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "an event loop was still running after 10 s";
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
    }
    ~Interrupted() override
    {
        watchdog.stop();
        pending.reset();
        // An end asks the application to quit; one pass of its loop clears that
        // request for the tests that follow.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    // Runs `work` from the event loop a moment later: from inside a modal
    // box, this is the user acting on the box.
    void later(std::function<void()> work) { QTimer::singleShot(50, pending.get(), std::move(work)); }
    // The window manager's close request (the title bar's button, Alt+F4),
    // delivered to the window as the platform delivers it.
    void closeWindow()
    {
        QWindow* window = host.window()->windowHandle();
        ASSERT_NE(window, nullptr);
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        QCoreApplication::processEvents();
    }
    bool quitQuestionUp()
    {
        const quindaro::MessageBox& box = g.Form17.object();
        return box.isVisible() && box.Label2.caption() == "Finalizar el Juego ?" && box.Label4.visible() &&
               box.Label5.visible();
    }
    std::unique_ptr<QObject> pending = std::make_unique<QObject>();
    QTimer watchdog;
};

TEST_F(Interrupted, TheCloseButtonAsksTheQuitQuestionAndContinuarGoesOn)
{
    startCareerDirectly();
    platform::Form* const before = g.stage().activeForm();
    ASSERT_NE(before, nullptr);

    bool inside = false;
    later([&] {
        inside = true;
        EXPECT_TRUE(quitQuestionUp());
        closeWindow();  // again, over the question: nothing happens
        EXPECT_TRUE(quitQuestionUp());
        EXPECT_FALSE(host.ended());
        EXPECT_TRUE(host.window()->isVisible());
        click(g.Form17.object().Label5);  // "Continuar"
    });
    closeWindow();

    EXPECT_TRUE(inside);
    EXPECT_FALSE(host.ended());
    EXPECT_TRUE(host.window()->isVisible());
    EXPECT_FALSE(g.Form17.object().isVisible());
    EXPECT_EQ(g.stage().activeForm(), before);

    // Asked again, "Fin del juego" ends the program.
    later([&] { click(g.Form17.object().Label4); });
    closeWindow();
    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(host.lastError.empty());
    EXPECT_FALSE(host.window()->isVisible());
}

TEST_F(Interrupted, TheCloseButtonDoesNothingOverAMessageBox)
{
    startCareerDirectly();
    bool inside = false;
    later([&] {
        inside = true;
        closeWindow();
        const quindaro::MessageBox& box = g.Form17.object();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.Label2.caption(), "Usted debería entrenar!");
        EXPECT_TRUE(box.Label3.visible());  // the notice's own "continuar", no quit buttons
        EXPECT_FALSE(box.Label4.visible());
        EXPECT_FALSE(host.ended());
        EXPECT_TRUE(host.window()->isVisible());
        click(box.Label3);
    });
    host.dispatch([&] { quindaro::ShowMessage(g, "Usted debería entrenar!", "ningún entrenamiento", 8); });

    EXPECT_TRUE(inside);
    EXPECT_FALSE(host.ended());
    EXPECT_FALSE(g.Form17.object().isVisible());
    EXPECT_TRUE(host.window()->isVisible());
}

TEST_F(Interrupted, AClosingSessionEndsAtOnce)
{
    startCareerDirectly();
    host.endSession();  // a logout
    closeWindow();
    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(host.lastError.empty());
    EXPECT_FALSE(g.Form17.object().isVisible());
    EXPECT_FALSE(host.window()->isVisible());
}

// A point of the stage as the view shows it.
QPoint OnView(platform::qt::QtHost& host, QPoint stagePoint)
{
    QGraphicsProxyWidget* proxy = host.stageWidget()->graphicsProxyWidget();
    QGraphicsView* view = proxy->scene()->views().first();
    return view->mapFromScene(proxy->mapToScene(QPointF(stagePoint)));
}

TEST_F(Interrupted, EscDuringAHoldOnTheGoalLeavesTheBarAtRest)
{
    startCareerDirectly();
    quindaro::ChanceScreen& cs = g.action.object();
    host.dispatch([&] {
        auto& m = *g.Form2;
        m.Label2[2].setCaption("FC Hollerau 1905");
        m.aufg.setCaption("alineado");
        m.show();
        m.hide();
        cs.Label1[1].setCaption("1");
        cs.EnterSituation(5);  // a shot on goal
    });
    ASSERT_TRUE(cs.isVisible());
    QWidget* viewport = host.window()->viewport();
    const QPoint zone = OnView(host, host.widgetFor(cs.Image16[4])->geometry().center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, zone);
    QTest::qWait(250);
    host.dispatch([] {});
    ASSERT_GT(cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);

    bool inside = false;
    later([&] {
        inside = true;
        EXPECT_TRUE(quitQuestionUp());
        QTest::qWait(250);  // the bar's timer ticks beneath the box
        EXPECT_EQ(cs.schu.value(), 0);
        EXPECT_EQ(cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, zone);
        click(g.Form17.object().Label5);
    });
    QTest::keyClick(host.window()->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();

    ASSERT_TRUE(inside);
    QTest::qWait(150);
    host.dispatch([] {});
    EXPECT_EQ(cs.schu.value(), 0);
    EXPECT_EQ(cs.Image8.widthTwips(), quindaro::PowerBar::kRestTwips);
    EXPECT_TRUE(cs.ergb.caption().empty());  // no shot
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(cs.Image16[k].enabled()) << k;

    // The next hold is a shot of its own.
    QTest::mousePress(viewport, Qt::LeftButton, {}, zone);
    QTest::qWait(300);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, zone);
    EXPECT_GE(cs.schu.value(), 25);
    EXPECT_FALSE(cs.ergb.caption().empty());
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(cs.Image16[k].enabled()) << k;
}

}  // namespace
