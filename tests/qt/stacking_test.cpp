// What is drawn on top at a point of the real host takes the press there.

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>

#include "qt/qt_fixture.h"
#include "qt/stage_mouse.h"

namespace qt_tests {
namespace {

TEST_F(QtHostTest, AFrameCoversWhatCrossesItsEdgeAndCarriesWhatLiesInside)
{
    const QString titleBack = QColor(kTitleBack.r, kTitleBack.g, kTitleBack.b).name();
    const QPoint at(100, 380);  // inside the frame "Datos" (20, 340, 300 x 100)

    // The title across the frame's left edge lies beneath the frame.
    host.dispatch([&] { panel.Title.move(10, 360, 200, 40); });
    EXPECT_EQ(topWidgetAt(host, at), widget(panel.Box));
    EXPECT_NE(shownAt(host, at).name(), titleBack);
    clickStage(host, at);
    EXPECT_TRUE(panel.log.empty());

    // Moved wholly inside, it is drawn above the frame and takes the press.
    host.dispatch([&] { panel.Title.move(40, 360, 200, 40); });
    EXPECT_EQ(topWidgetAt(host, at), widget(panel.Title));
    EXPECT_EQ(shownAt(host, at).name(), titleBack);
    clickStage(host, at);
    EXPECT_EQ(panel.log, std::vector<std::string>{"Title"});
}

// Counts the presses that reach a widget: its own, or passed up to it from a
// child that ignored them.
struct PressCount : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

TEST_F(QtHostTest, AFrameOrAFilledShapeTakesThePressAndPassesItToNothingBeneath)
{
    PressCount ground;
    widget(panel)->installEventFilter(&ground);

    // The screen's own ground takes a press, and a click.
    clickStage(host, QPoint(900, 700));
    EXPECT_EQ(ground.presses, 1);
    EXPECT_EQ(panel.log, std::vector<std::string>{"Panel"});

    // The frame's free area and the shape take it: it reaches nothing beneath.
    for (const platform::Control* c :
         {static_cast<const platform::Control*>(&panel.Box), static_cast<const platform::Control*>(&panel.Spot)}) {
        ground.presses = 0;
        panel.log.clear();
        const QPoint at = stageCentre(*c);
        ASSERT_EQ(topWidgetAt(host, at), widget(*c)) << c->fullName();
        clickStage(host, at);
        EXPECT_EQ(ground.presses, 0) << c->fullName();
        EXPECT_TRUE(panel.log.empty()) << c->fullName();
    }
    widget(panel)->removeEventFilter(&ground);
}

}  // namespace
}  // namespace qt_tests
