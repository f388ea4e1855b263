// Every screen of the game drawn on the real host at 1024 x 768, in a
// running career: each must show a finished picture, not a flat box. With
// QUINDARO_SHOTS set to a folder, the pictures are saved there to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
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
    host.dispatch([&] {
        g.Formstart->Text1.setText("Nico Alcázar");
        g.Formstart->Label1.click();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);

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
