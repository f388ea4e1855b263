// What the studio and the press card draw belongs to something: the wall
// hides the journalist's gold frame whole, and the press card's green rule
// lies under its heading from its first letter to its last.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include "life/press_screen.h"
#include "life/tv_studio_screen.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "stage_mouse.h"

namespace {

// Pixels of the gold edge (#f2b632) round the journalist, in the studio's
// right part, right of the desk.
int GoldEdgePixels(const QImage& stage)
{
    int n = 0;
    for (int y = 100; y < 560; ++y) {
        for (int x = 660; x < 1024; ++x) {
            const QColor c = stage.pixelColor(x, y);
            n += std::abs(c.red() - 0xf2) < 24 && std::abs(c.green() - 0xb6) < 24 && std::abs(c.blue() - 0x32) < 30;
        }
    }
    return n;
}

TEST_F(QtGame, TheStudioWallHidesTheJournalistsFrameWhole)
{
    startCareerDirectly();
    showPressWithTvInvitation();
    quindaro::TvStudioScreen& studio = g.tvStudioScreen.object();
    auto press = [&](const platform::Control& c) {
        clickStage(host, stageCentre(c));
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    };
    press(g.pressScreen->Command1[5]);
    ASSERT_TRUE(studio.isVisible());
    host.sync();
    EXPECT_GT(GoldEdgePixels(HostProbe::stageWidget(host)->grab().toImage()), 500) << "the frame round the journalist";

    for (int answer = 0; answer < 3; ++answer) press(studio.Command1[answer % 2]);
    ASSERT_TRUE(studio.Frame1.visible());
    host.sync();
    EXPECT_EQ(GoldEdgePixels(HostProbe::stageWidget(host)->grab().toImage()), 0) << "the empty frame shows by the wall";
}

TEST_F(QtGame, ThePressCardsRuleLiesUnderItsHeading)
{
    startCareerDirectly();
    host.dispatch([&] { g.pressScreen->show(); });
    const quindaro::PressScreen& press = g.pressScreen.object();
    const platform::Label& heading = press.Label3;
    ASSERT_TRUE(heading.visible());
    EXPECT_FALSE(heading.caption().empty());
    // The rule lies on y 190 and 191 of the card's picture, right under the heading.
    EXPECT_LE(heading.top() + heading.height(), 190);
    EXPECT_GE(heading.top() + heading.height(), 184);
    EXPECT_EQ(topWidgetAt(host, stageCentre(heading)), widget(heading));

    // Where the rule is drawn: its green pixels on the card.
    host.sync();
    const QImage stage = HostProbe::stageWidget(host)->grab().toImage();
    int ruleLeft = -1, ruleRight = -1;
    for (int x = 36; x < 556; ++x) {
        const QColor c = stage.pixelColor(x, 190);
        if (c.green() - c.red() < 40 || stage.pixelColor(x, 191) != c) continue;
        if (ruleLeft < 0) ruleLeft = x;
        ruleRight = x;
    }
    ASSERT_GE(ruleLeft, 0) << "no rule";
    // Where the heading's letters are, in the font it is drawn with.
    auto* label = qobject_cast<QLabel*>(widget(heading));
    ASSERT_NE(label, nullptr);
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                           .translated(label->geometry().topLeft());
    EXPECT_LE(ruleLeft, text.left());
    EXPECT_GE(ruleRight, text.right()) << "the rule stops under \""
                                      << label->text().left(std::max(0, int(label->text().size()) *
                                                                            (ruleRight - text.left()) / text.width()))
                                             .toStdString()
                                      << "\"";
    EXPECT_LE(ruleRight, text.right() + 12) << "the rule runs on past the heading";
}

}  // namespace
