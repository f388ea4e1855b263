// Every screen of the game drawn on the real host at 1024 x 768, in a
// running career: each must show a finished picture, not a flat box. With
// QUINDARO_SHOTS set to a folder, the pictures are saved there to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "qt/host_probe.h"
#include "qt_game.h"
#include "shots.h"
#include "support/game_rig.h"
#include "top/career_setup.h"

TEST_F(QtGame, EveryScreenDrawsAFinishedPicture)
{
    // A career as the user starts it.
    startCareerDirectly("Nico Alcázar");

    testing_support::ShowEveryScreen(
        g, [&](const std::function<void()>& step) { host.dispatch(step); },
        [&](platform::Form& form) {
            EXPECT_FALSE(host.ended()) << form.name() << ": " << HostProbe::lastError(host);
            const QImage image = HostProbe::stageWidget(host)->grab().toImage();
            EXPECT_EQ(image.size(), QSize(1024, 768)) << form.name();
            EXPECT_GT(distinctColours(image), 40) << form.name() << " looks like a flat box";
            SaveShot(image, form.name() + ".png");
        });
}

// The set-up's question on skill points left, on the real host: a finished
// box over the set-up; «Repartir» leaves the set-up as it was.
TEST_F(QtGame, ThePointsQuestionDrawsAFinishedBox)
{
    bool asked = false;
    modalsExpected = 1;
    QTimer::singleShot(0, answers.get(), [&] {
        const quindaro::MessageBox& box = g.messageBox.object();
        asked = box.isVisible() && box.Label4.visible() && box.Label5.visible() && !box.Label3.visible();
        const QImage image = HostProbe::stageWidget(host)->grab().toImage();
        EXPECT_GT(distinctColours(image), 40);
        SaveShot(image, "points-question.png");
        click(box.Label4);
    });
    host.dispatch([&] {
        g.careerSetup->Text1.setText("Nico Alcázar");
        g.careerSetup->Label1.click();
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(host.ended()) << HostProbe::lastError(host);
    EXPECT_TRUE(g.careerSetup.object().isVisible());
    EXPECT_FALSE(g.seasonScreen.object().isVisible());
    EXPECT_FALSE(g.messageBox.object().isVisible());
}
