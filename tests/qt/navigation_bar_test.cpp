// The navigation bar as the real host draws it on every screen that carries
// it: its ten captions in one size, each whole between its area's dividers.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/screen_frame.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "support/framed_screens.h"
#include "support/game_rig.h"

namespace {

// A caption's ink: the white or gold letters on the navy band.
bool Ink(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 140; }

struct Caption {
    QRect ink;       // the box of its letters
    int capHeight;   // rows that cross the whole line of letters, accents left out
};

// The caption under navigation icon i, between its area's dividers: the
// rows below the icon down to the band's foot.
Caption CaptionAt(const QImage& stage, const QRect& room)
{
    Caption c{QRect(), 0};
    std::vector<int> perRow;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        int n = 0;
        for (int x = room.left(); x <= room.right(); ++x) {
            if (!Ink(stage.pixel(x, y))) continue;
            ++n;
            c.ink |= QRect(x, y, 1, 1);
        }
        perRow.push_back(n);
    }
    // An accent marks a few pixels over one letter; a row of the letters
    // themselves crosses every letter.
    const int full = *std::max_element(perRow.begin(), perRow.end());
    c.capHeight = static_cast<int>(std::count_if(perRow.begin(), perRow.end(), [full](int n) { return n * 3 >= full; }));
    return c;
}

TEST_F(QtGame, TheNavigationBarsCaptionsShareOneSizeAndFitBetweenTheirDividers)
{
    startCareerDirectly();
    using quindaro::kNavigationAreas;
    // The dividers lie halfway between neighbouring areas, left to right.
    std::vector<int> order(10);
    for (int i = 0; i < 10; ++i) order[std::size_t(i)] = i;
    std::sort(order.begin(), order.end(), [](int a, int b) { return kNavigationAreas[a].left < kNavigationAreas[b].left; });
    auto rightOf = [](const quindaro::Rect& r) { return r.left + r.width; };

    int screens = 0;
    testing_support::ShowEveryScreen(
        g, [&](const std::function<void()>& step) { host.dispatch(step); },
        [&](platform::Form& form) {
            if (testing_support::FramedOf(g, &form) == nullptr) return;
            ++screens;
            const QImage stage = HostProbe::stageWidget(host)->grab().toImage();
            std::vector<int> heights;
            for (std::size_t k = 0; k < order.size(); ++k) {
                const quindaro::Rect& area = kNavigationAreas[order[k]];
                const int from = k == 0 ? 0 : (rightOf(kNavigationAreas[order[k - 1]]) + area.left) / 2;
                const int to = k + 1 == order.size() ? 1023 : (rightOf(area) + kNavigationAreas[order[k + 1]].left) / 2;
                // Below the icon (26 pixels from the area's top + 3), down to the band's foot.
                const QRect room(QPoint(from, area.top + 31), QPoint(to, 150));
                const Caption caption = CaptionAt(stage, room);
                const std::string where = form.name() + ", icon " + std::to_string(order[k]);
                ASSERT_FALSE(caption.ink.isEmpty()) << where;
                // Whole, with clear room to each divider.
                EXPECT_GE(caption.ink.left(), from + 3) << where;
                EXPECT_LE(caption.ink.right(), to - 3) << where;
                heights.push_back(caption.capHeight);
            }
            const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
            EXPECT_EQ(*low, *high) << form.name() << ": the captions' letters are not all one size";
        });
    EXPECT_GE(screens, 9);
}

}  // namespace
