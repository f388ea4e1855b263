// A modal box runs its own event loop: it blocks its caller, lets timers
// beneath it tick, and lets the end of the program unwind through it.

#include <QImage>
#include <QTest>

#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt/qt_fixture.h"

using Log = std::vector<std::string>;

namespace qt_tests {
namespace {

TEST_F(QtHostTest, ModalBoxBlocksItsCallerUntilClosed)
{
    Log seen;
    panel.onAccept = [&] {
        seen.push_back("antes");
        box.showModal();
        seen.push_back("después");
    };
    bool checked = false;
    later([&] {
        checked = true;
        EXPECT_EQ(seen, Log{"antes"});
        EXPECT_TRUE(box.isVisible());
        // The box lies above the panel, and the panel beneath does not listen.
        const QImage stage = HostProbe::stageWidget(host)->grab().toImage();
        EXPECT_EQ(stage.pixel(box.left() + 390, box.top() + 100), platform::qt::toQColor(kBoxBack).rgb());
        click(panel.Title);
        EXPECT_EQ(panel.log, Log{"Accept"});
        click(box.Continue);
        EXPECT_EQ(seen, Log{"antes"});  // the caller goes on once the click has been handled
    });
    click(panel.Accept);

    EXPECT_TRUE(checked);
    EXPECT_EQ(seen, (Log{"antes", "después"}));
    EXPECT_EQ(box.log, Log{"continuar"});
    EXPECT_FALSE(box.isLoaded());
    EXPECT_FALSE(widget(box)->isVisible());
    EXPECT_FALSE(host.ended());
    click(panel.Title);
    EXPECT_EQ(panel.log, (Log{"Accept", "Title"}));
}

TEST_F(QtHostTest, TimerOfTheScreenBeneathTicksWhileTheBoxIsUp)
{
    int ticksAtOpen = -1;
    int ticksAtClose = -1;
    panel.onAccept = [&] {
        ticksAtOpen = panel.ticks;
        box.showModal();
    };
    // Close the box once the panel's clock has ticked a few times, or give
    // up after a while.
    QTimer watch;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!box.isVisible() || ticksAtClose >= 0) return;
        if (panel.ticks >= ticksAtOpen + 3 || waited.elapsed() > 60000) {
            ticksAtClose = panel.ticks;
            click(box.Continue);
        }
    });
    watch.start(5);
    click(panel.Accept);
    watch.stop();

    ASSERT_GE(ticksAtOpen, 0);
    EXPECT_GE(ticksAtClose, ticksAtOpen + 3);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(QtHostTest, EndInsideTheModalBoxUnwindsItsCaller)
{
    Log seen;
    panel.onAccept = [&] {
        seen.push_back("antes");
        try {
            box.showModal();
            seen.push_back("después");
        } catch (const platform::ProgramEnd&) {
            seen.push_back("fin");
            throw;
        }
    };
    later([&] { click(box.End); });
    click(panel.Accept);

    EXPECT_EQ(seen, (Log{"antes", "fin"}));
    EXPECT_EQ(box.log, Log{"fin"});
    EXPECT_TRUE(host.ended());
    EXPECT_TRUE(stage.ending());
    EXPECT_TRUE(HostProbe::lastError(host).empty());
    EXPECT_FALSE(host.window()->isVisible());

    // Nothing runs any more: no clicks, no ticks.
    const int ticks = panel.ticks;
    QTest::qWait(50);
    click(panel.Title);
    EXPECT_EQ(panel.ticks, ticks);
    EXPECT_EQ(panel.log, Log{"Accept"});
}

}  // namespace
}  // namespace qt_tests
