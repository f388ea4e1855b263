// The window always fits the free part of the desktop; F11 switches between
// it and the full screen. The desktops here are faked.

#include <QGraphicsView>
#include <QTest>
#include <QWindow>

#include "qt/host_probe.h"
#include "qt/qt_fixture.h"

namespace qt_tests {
namespace {

TEST_F(QtHostTest, TheWindowFitsTheDesktopAndF11TogglesFullScreen)
{
    using Desktop = platform::qt::QtHost::Desktop;
    const struct {
        const char* name;
        Desktop desktop;
        bool startsFullScreen;  // when the game starts on it
    } cases[] = {
        {"a large desktop", {QRect(0, 0, 1920, 1080), QRect(64, 0, 1856, 1080)}, true},
        {"1024 x 768 under a panel", {QRect(0, 0, 1024, 768), QRect(0, 28, 1024, 740)}, true},
        {"a laptop at 125 %", {QRect(0, 0, 1229, 691), QRect(0, 0, 1229, 663)}, false},
    };
    QGraphicsView* view = host.window();
    QWindow* window = view->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostProbe::fakeDesktop(host, [&c] { return c.desktop; });
        // A window: wholly on the free part, less a frame round it, the stage
        // scaled with its aspect kept and filling it.
        auto expectFits = [&] {
            ASSERT_FALSE(HostProbe::fullScreen(host));
            const QRect room = c.desktop.available.adjusted(0, 0, -16, -48);
            const QSize shown = view->geometry().size();
            EXPECT_LE(shown.width(), room.width());
            EXPECT_LE(shown.height(), room.height());
            EXPECT_TRUE(c.desktop.available.contains(view->frameGeometry()));
            const bool whole = room.width() >= 1024 && room.height() >= 768;
            EXPECT_EQ(shown == QSize(1024, 768), whole);
            EXPECT_NEAR(shown.width() * 3.0 / shown.height(), 4.0, 0.02);
            EXPECT_NEAR(view->transform().m11(), shown.width() / 1024.0, 0.01);
        };

        // From full screen back to a window, whatever size it had before.
        if (!HostProbe::fullScreen(host)) QTest::keyClick(window, Qt::Key_F11);
        ASSERT_TRUE(HostProbe::fullScreen(host));
        EXPECT_TRUE(view->isFullScreen());
        QTest::keyClick(window, Qt::Key_F11);
        EXPECT_FALSE(view->isFullScreen());
        expectFits();

        // Started on this desktop: full screen at once where the screen holds
        // the stage, the screen's geometry set without waiting for a window
        // manager.
        host.showWindow();
        EXPECT_EQ(HostProbe::fullScreen(host), c.startsFullScreen);
        if (c.startsFullScreen) {
            EXPECT_TRUE(view->isFullScreen());
            EXPECT_EQ(view->geometry(), c.desktop.whole);
        }
        if (HostProbe::fullScreen(host)) QTest::keyClick(window, Qt::Key_F11);
        expectFits();
    }
}

}  // namespace
}  // namespace qt_tests
