// The television studio on the real host, clicked through from the first
// question to leaving: every press lands on what the player sees there. With
// QUINDARO_SHOTS set to a folder, the wall is saved there to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <string>

#include "life/press_screen.h"
#include "life/tv_studio_screen.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "shots.h"
#include "stage_mouse.h"

namespace {

TEST_F(QtGame, TheStudioPlaysFromTheFirstQuestionThroughTheWallToLeaving)
{
    startCareerDirectly();
    showPressWithTvInvitation();
    quindaro::TvStudioScreen& studio = g.tvStudioScreen.object();

    // A press where the control is drawn on top, as the player clicks it.
    auto clickOnTop = [&](const platform::Control& c) {
        const QPoint at = stageCentre(c);
        ASSERT_EQ(topWidgetAt(host, at), widget(c)) << c.fullName();
        clickStage(host, at);
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    };
    clickOnTop(g.pressScreen->Command1[5]);
    ASSERT_TRUE(studio.isVisible());
    for (int answer = 0; answer < 3; ++answer) clickOnTop(studio.Command1[answer % 2]);
    ASSERT_TRUE(studio.Frame1.visible());
    EXPECT_EQ(studio.Label2.caption(), "Y ahora, a la pared: tres tiros a la diana de abajo y tres a la de arriba.");

    // The wall's counters, captions and result text are drawn above it.
    for (const platform::Label* c : {&studio.attempts, &studio.hits, &studio.shotResult, &studio.Label21[1],
                                     &studio.Label21[3], &studio.Label21[4]}) {
        EXPECT_EQ(topWidgetAt(host, stageCentre(*c)), widget(*c)) << c->fullName();
    }

    // Three shots at the lower target, then three at the upper one, each held
    // on the target the player sees.
    const QImage target = host.pixmap(studio.Image1[0].picture()).toImage();
    for (int shot = 0; shot < 6; ++shot) {
        const platform::Image& aim = studio.Image1[shot < 3 ? 1 : 0];
        ASSERT_TRUE(aim.enabled()) << shot;
        const QPoint at = stageCentre(aim) + QPoint(20, 0);  // on the ring, off the bull's eye
        ASSERT_EQ(topWidgetAt(host, at), widget(aim)) << shot;
        EXPECT_EQ(shownAt(host, at).name(), target.pixelColor(aim.width() / 2 + 20, aim.height() / 2).name()) << shot;
        pressStage(host, at);
        if (shot == 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return studio.bar.widthTwips() > quindaro::ShotPowerBar::kRestTwips; },
                                        30000));
            host.dispatch([] {});
            EXPECT_EQ(topWidgetAt(host, stageCentre(studio.Image8)), widget(studio.Image8));  // the bar, growing
            SaveShot(host, "ferns-wall.png");
        }
        releaseStage(host, at, 240);  // 24: a hit, however long the press took to handle
        ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
        EXPECT_EQ(studio.attempts.caption(), std::to_string(shot + 1));
        EXPECT_EQ(studio.hits.caption(), std::to_string(shot + 1));
    }
    EXPECT_EQ(studio.shotResult.caption(), "Muchas gracias por tu excelente actuación.");
    SaveShot(host, "ferns-done.png");

    clickOnTop(studio.Command1[2]);  // back to the press screen
    EXPECT_EQ(g.stage().activeForm(), &g.pressScreen.object());
}

}  // namespace
