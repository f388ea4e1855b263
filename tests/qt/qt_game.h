#pragma once
// A whole game on the real host, shown in its window and clicked as a user
// clicks; the set-up screen is up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "career/season_screen.h"
#include "frame/message_box.h"
#include "game/game.h"
#include "life/press_screen.h"
#include "platform/qt/qt_host.h"
#include "qt/host_probe.h"
#include "state/world.h"
#include "support/source_paths.h"
#include "support/test_host.h"
#include "top/career_setup.h"

// How many colours a grab shows on a coarse grid: a flat box shows few.
inline int distinctColours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    }
    return static_cast<int>(seen.size());
}

struct QtGame : ::testing::Test {
    QtGame()
    {
        HostProbe::quietErrors(host);
        // A box nobody will answer fails the test at once, naming the box.
        HostProbe::watchModals(host, [this](platform::Form& box) {
            if (modalsExpected > 0) {
                --modalsExpected;
                return true;
            }
            ADD_FAILURE() << "a modal box the test did not expect: " << box.name();
            return false;
        });
        host.attach(g.stage());
        host.showWindow();
        host.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.window()));
        host.dispatch([&] {
            quindaro::LoadSetUpLeagues(g);
            g.careerSetup->show();
        });
    }

    QWidget* widget(const platform::Control& c)
    {
        QWidget* w = HostProbe::widgetFor(host, c);
        EXPECT_NE(w, nullptr) << c.fullName();
        return w;
    }
    void click(const platform::Control& c)
    {
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        QWidget* w = widget(c);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << c.fullName();
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void key(int qtKey)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : HostProbe::stageWidget(host);
        QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
        QCoreApplication::processEvents();
    }
    // The set-up screen with its offered league and club, and a name typed in.
    void startCareer(const char* name)
    {
        ASSERT_TRUE(g.careerSetup.object().isVisible());
        auto* edit = qobject_cast<QLineEdit*>(widget(g.careerSetup.object().Text1));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Key by key as a keyboard sends them; a letter with an accent comes
        // as its text, with no key of its own.
        for (const QChar c : QString::fromUtf8(name)) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(edit, &press);
                QCoreApplication::sendEvent(edit, &release);
            }
        }
        const int expected = modalsExpected;
        startOnThePointsQuestion();
        click(g.careerSetup.object().Label1);
        modalsExpected = expected;
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    }
    // The set-up's question on skill points left (the helpers leave them
    // unshared), answered «Comenzar» as the player clicks it once it is up;
    // the caller puts `modalsExpected` back once the click has returned.
    void startOnThePointsQuestion()
    {
        ++modalsExpected;
        QTimer::singleShot(0, answers.get(), [this] {
            const quindaro::MessageBox& box = g.messageBox.object();
            if (box.isVisible() && box.Label5.visible() && box.Label5.caption() == "Comenzar") click(box.Label5);
        });
    }
    // «Nueva partida» during a career asks first: the question answered
    // «Empezar» as the player clicks it once it is up; the caller
    // puts `modalsExpected` back once the click has returned.
    void startOnTheNewGameQuestion()
    {
        ++modalsExpected;
        QTimer::singleShot(0, answers.get(), [this] {
            const quindaro::MessageBox& box = g.messageBox.object();
            if (box.isVisible() && box.Label4.visible() && box.Label4.caption() == "Empezar") click(box.Label4);
        });
    }
    // Work queued by the fixture: dropped with it.
    std::unique_ptr<QObject> answers = std::make_unique<QObject>();
    // A career started in the model, as set-up leaves it, without clicks.
    void startCareerDirectly(const char* name = "Nico Alcázar")
    {
        const int expected = modalsExpected;
        startOnThePointsQuestion();
        host.dispatch([&] {
            g.careerSetup->Text1.setText(name);
            g.careerSetup->Label1.click();
        });
        modalsExpected = expected;
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    }
    // The press card with the television's invitation open: a scorer the
    // press knows well.
    void showPressWithTvInvitation();  // qt_game.cpp
    // The season screen's table is full: one row per club.
    void expectFullTable()
    {
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        auto& season = g.seasonScreen.object();
        EXPECT_TRUE(season.isVisible());
        EXPECT_EQ(g.stage().activeForm(), &season);
        EXPECT_EQ(season.List1.listCount(), g.career.world->lastClubRow + 1);
        EXPECT_EQ(season.List5.listCount(), g.career.world->lastClubRow + 1);
    }

    // Boxes the test answers itself, from a timer, as they come up.
    int modalsExpected = 0;
    static constexpr int kEveryModal = 1 << 20;  // a test that closes every box that comes
    platform::SystemClock clock;
    platform::SystemRandom random{clock};
    testing_support::RecordingSound sound;
    testing_support::StubDisplay display;
    testing_support::ScriptedFileDialog fileDialog;
    testing_support::TempDir userDir;
    platform::qt::QtHost host{testing_support::AssetsDir()};
    const platform::Services services{clock, random, sound, display, fileDialog, host, testing_support::AssetsDir(),
                                      userDir.path()};
    quindaro::Game g{services};
};

