// The message box's title against the picture it is drawn on.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

#include "frame/message_box.h"
#include "frame/pictures.h"
#include "support/game_rig.h"
#include "support/source_paths.h"

namespace {

// The title's first letter stands on the band, clear of its green accent bar.
TEST(MessageBoxLook, TitleStartsRightOfTheAccentBar)
{
    testing_support::GameRig rig;
    const auto& title = rig.g().messageBox->Label1;
    const QImage back(QString::fromStdString(std::string(testing_support::AssetsDir()) + "/" + std::string(
                                             quindaro::pic::kMessageBack.file)));
    ASSERT_FALSE(back.isNull());
    const int row = title.top() + title.height() / 2;
    auto green = [&](int x) {
        const QColor c = back.pixelColor(x, row);
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    };
    int barEnd = -1;
    for (int x = 0; x < title.left() + 20 && x < back.width(); ++x) {
        if (green(x)) barEnd = x;
    }
    ASSERT_GE(barEnd, 0) << "no accent bar at the title's height";
    EXPECT_GE(title.left(), barEnd + 6) << "the bar ends at x = " << barEnd;
}

}  // namespace
