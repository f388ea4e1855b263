// A button the game paints a colour (the casino's ball) shows that colour;
// an unpainted one keeps the desktop's look.

#include <QImage>
#include <QWidget>

#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt/qt_fixture.h"

namespace qt_tests {
namespace {

TEST_F(QtHostTest, PaintedButtonShowsItsColour)
{
    const QPoint middle(panel.Accept.left() + 6, panel.Accept.top() + panel.Accept.height() / 2);
    auto shownAt = [this](QPoint p) { return HostProbe::stageWidget(host)->grab().toImage().pixel(p); };
    const QRgb plain = shownAt(middle);
    for (const auto colour : {platform::Color::rgb(32, 115, 100), platform::Color::rgb(192, 0, 0)}) {
        host.dispatch([&] { panel.Accept.setBackColor(colour); });
        EXPECT_EQ(shownAt(middle), platform::qt::toQColor(colour).rgb());
    }
    host.dispatch([&] { panel.Accept.setBackColor(platform::colors::kFace); });
    EXPECT_EQ(shownAt(middle), plain);
}

}  // namespace
}  // namespace qt_tests
