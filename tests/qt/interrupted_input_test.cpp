// The window's close button on the real host asks the game's own quit
// question, does nothing over a modal box, and ends at once at a logout.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "frame/message_box.h"
#include "hang_watch.h"
#include "life/paid_actions_screen.h"
#include "life/private_life_screen.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "stage_mouse.h"
#include "support/game_rig.h"

namespace {

struct Interrupted : QtGame {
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
    void later(std::function<void()> work)
    {
        ++modalsExpected;
        QTimer::singleShot(50, pending.get(), std::move(work));
    }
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
        const quindaro::MessageBox& box = g.messageBox.object();
        return box.isVisible() && box.Label2.caption() == "¿Salir del juego?" && box.Label4.visible() &&
               box.Label5.visible();
    }
    std::unique_ptr<QObject> pending = std::make_unique<QObject>();
    HangWatch watchdog;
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
        click(g.messageBox.object().Label5);  // "Seguir jugando"
    });
    closeWindow();

    EXPECT_TRUE(inside);
    EXPECT_FALSE(host.ended());
    EXPECT_TRUE(host.window()->isVisible());
    EXPECT_FALSE(g.messageBox.object().isVisible());
    EXPECT_EQ(g.stage().activeForm(), before);

    // Asked again, "Salir" ends the program.
    later([&] { click(g.messageBox.object().Label4); });
    closeWindow();
    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(HostProbe::lastError(host).empty());
    EXPECT_FALSE(host.window()->isVisible());
}

TEST_F(Interrupted, TheCloseButtonDoesNothingOverAMessageBox)
{
    startCareerDirectly();
    bool inside = false;
    later([&] {
        inside = true;
        closeWindow();
        const quindaro::MessageBox& box = g.messageBox.object();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.Label2.caption(), "Primero tienes que hacer el entrenamiento de la semana.");
        EXPECT_TRUE(box.Label3.visible());  // the notice's own "Continuar", no quit buttons
        EXPECT_FALSE(box.Label4.visible());
        EXPECT_FALSE(host.ended());
        EXPECT_TRUE(host.window()->isVisible());
        click(box.Label3);
    });
    host.dispatch([&] {
        quindaro::ShowMessage(g, "Primero tienes que hacer el entrenamiento de la semana.", "Entrenamiento pendiente",
                              quindaro::MessagePicture::ThreePlayers);
    });

    EXPECT_TRUE(inside);
    EXPECT_FALSE(host.ended());
    EXPECT_FALSE(g.messageBox.object().isVisible());
    EXPECT_TRUE(host.window()->isVisible());
}

// A box that no test is there to answer fails the test at once, naming the
// box, and the game goes on as if it had been closed: no wait for a click.
TEST_F(Interrupted, ABoxNoTestAnswersFailsTheTestAtOnce)
{
    startCareerDirectly();
    static Interrupted* self;
    self = this;
    EXPECT_NONFATAL_FAILURE(self->host.dispatch([] {
        quindaro::ShowMessage(self->g, "Primero tienes que hacer el entrenamiento de la semana.",
                              "Entrenamiento pendiente", quindaro::MessagePicture::ThreePlayers);
    }),
                            "a modal box the test did not expect: Form17");
    EXPECT_FALSE(host.ended());
    EXPECT_FALSE(g.messageBox.object().isVisible());
}

TEST_F(Interrupted, AClosingSessionEndsAtOnce)
{
    startCareerDirectly();
    host.endSession();  // a logout
    closeWindow();
    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(HostProbe::lastError(host).empty());
    EXPECT_FALSE(g.messageBox.object().isVisible());
    EXPECT_FALSE(host.window()->isVisible());
}

// A careless double-click on "Acciones": the first click opens the paid
// actions, whose first purchase then lies under the pointer; the second
// press of the pair buys nothing.
TEST_F(Interrupted, ADoubleClickOnActionsOpensThePaidActionsAndBuysNothing)
{
    startCareerDirectly();
    auto& life = g.privateLifeScreen.object();
    host.dispatch([&] {
        testing_support::PlantMoney(g, {.bank = 50000});
        life.show();
    });
    ASSERT_TRUE(life.isVisible());
    const QPoint at = stageCentre(life.Command3);
    ASSERT_EQ(topWidgetAt(host, at), widget(life.Command3));

    // A double-click as the window system delivers it: press, release, the
    // second press as a double-click, release.
    QTest::mouseDClick(host.window()->windowHandle(), Qt::LeftButton, {}, onView(host, at));
    QCoreApplication::processEvents();

    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    const auto& actions = g.paidActionsScreen.object();
    EXPECT_TRUE(actions.isVisible());
    ASSERT_NE(g.stage().controlAt(at.x(), at.y()), nullptr);
    EXPECT_EQ(&g.stage().controlAt(at.x(), at.y())->form(), &actions);  // a purchase under the pointer
    EXPECT_EQ(life.Label1[7].caption(), "50000");
    EXPECT_EQ(actions.bankBalance.caption(), "50000");
    EXPECT_FALSE(g.messageBox.object().isVisible());
}

}  // namespace
