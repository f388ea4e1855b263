// What is drawn on top at a point of the real host takes the press there.

#include <QColor>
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

}  // namespace
}  // namespace qt_tests
