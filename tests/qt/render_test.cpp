// The stage draws every control kind at 1024 x 768.

#include <QImage>
#include <QPixmap>

#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt/qt_fixture.h"
#include "support/source_paths.h"

using platform::ControlKind;
using platform::qt::toQColor;

namespace qt_tests {
namespace {

// Converts a model colour to the QRgb that QImage::pixel returns, so model colours compare
// directly with grabbed pixels.
QRgb rgb(platform::Color c) { return toQColor(c).rgb(); }

TEST_F(QtHostTest, EveryControlKindIsDrawnWhereTheModelPutsIt)
{
    EXPECT_EQ(widget(panel)->geometry(), QRect(0, 0, 1024, 768));
    for (platform::Control* c : panel.controls()) {
        SCOPED_TRACE(c->fullName());
        QWidget* w = HostProbe::widgetFor(host, *c);
        // Timer and ImageList controls get no widget, so the test expects null for them and skips
        // the geometry and visibility checks.
        if (c->kind() == ControlKind::Timer || c->kind() == ControlKind::ImageList) {
            EXPECT_EQ(w, nullptr);  // never drawn
            continue;
        }
        ASSERT_NE(w, nullptr);
        // The widget must sit exactly where the model puts it, at the model's left, top, width and
        // height.
        EXPECT_EQ(w->geometry(), QRect(c->left(), c->top(), c->width(), c->height()));
        EXPECT_TRUE(w->isVisible());
    }

    // grab paints the stage widget into a pixmap, and its size confirms the 1024 x 768 stage.
    const QPixmap shot = HostProbe::stageWidget(host)->grab();
    ASSERT_EQ(shot.size(), QSize(1024, 768));
    const QImage stage = shot.toImage();

    const QImage picture((QString(testing_support::AssetsDir()) + "/") + kPicture);
    ASSERT_FALSE(picture.isNull());
    const QPoint photo(panel.Photo.left(), panel.Photo.top());
    // Each of these offsets must show the same pixel in the stage and in the picture file, so the
    // picture is drawn unscaled from the photo's top-left corner.
    for (QPoint p : {QPoint(0, 0), QPoint(3, 150), QPoint(55, 97), QPoint(109, 193)}) {
        EXPECT_EQ(stage.pixel(photo + p), picture.pixel(p)) << p.x() << "," << p.y();
    }

    // Two pixels in from the title's bottom-right corner, still inside it, where only its back
    // colour should show.
    const QPoint titleCorner(panel.Title.left() + panel.Title.width() - 2, panel.Title.top() + panel.Title.height() - 2);
    EXPECT_EQ(stage.pixel(titleCorner), rgb(kTitleBack));
    EXPECT_EQ(stage.pixel(610, 70), rgb(kShapeFill));
    EXPECT_EQ(stage.pixel(1000, 740), rgb(kPanelBack));
}

TEST_F(QtHostTest, MissingPictureIsDrawnAsNothing)
{
    // A picture file that does not exist must leave the host running.
    host.dispatch([this] { panel.Photo.setPicture("no_such_picture.png"); });
    ASSERT_FALSE(host.ended());
    const QImage stage = HostProbe::stageWidget(host)->grab().toImage();
    // A picture field is transparent: the screen shows through.
    EXPECT_EQ(stage.pixel(panel.Photo.left() + 55, panel.Photo.top() + 97), rgb(kPanelBack));
}

TEST_F(QtHostTest, ScreensStackInTheModelsOrder)
{
    // Each call grabs afresh, so the pixel shows the stage as it is after the last dispatch.
    auto shownAt = [this](int x, int y) { return HostProbe::stageWidget(host)->grab().toImage().pixel(x, y); };
    const int x = 690, y = 470;  // inside the box, clear of its labels and the panel's controls
    // Showing a screen raises it, so the same point shows the box, then the panel, then the box
    // again.
    host.dispatch([this] { box.show(); });
    EXPECT_EQ(shownAt(x, y), rgb(kBoxBack));
    host.dispatch([this] { panel.show(); });  // raised above the box
    EXPECT_EQ(shownAt(x, y), rgb(kPanelBack));
    host.dispatch([this] { box.show(); });
    EXPECT_EQ(shownAt(x, y), rgb(kBoxBack));
}

}  // namespace
}  // namespace qt_tests
