// A career that ends at the season end, on the real host: the title screen
// with "Terminar", then the score page with its end message and the restart link
// as the only way on. With QUINDARO_SHOTS set to a folder, both pictures are
// saved there to look at.

#include <QImage>
#include <QPushButton>

#include "qt/host_probe.h"
#include "qt_game.h"
#include "season/career_end.h"
#include "season/relegation.h"
#include "season/title_screen.h"
#include "shots.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "top/career_setup.h"
#include "training/career_score_screen.h"

TEST_F(QtGame, ARelegatedCareerEndsOnTheScorePageWithOnlyTheRestartLink)
{
    startCareerDirectly();
    bool ended = false;
    host.dispatch([&] {
        // The player's club finishes last.
        auto& table = g.career.leagueTable->tableClubs;
        const std::string club = g.career.profile->club;
        const int last = g.career.world->lastClubRow;
        for (int i = 0; i <= last; ++i) {
            if (table.at(i) != club) continue;
            table.at(i) = table.at(last);
            table.at(last) = club;
        }
        ended = quindaro::CheckRelegationEnd(g.rules());
        if (ended) quindaro::ShowCareerEnd(g);  // as the break screen's button shows it
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    ASSERT_TRUE(ended);
    auto& title = g.titleScreen.object();
    EXPECT_EQ(g.stage().activeForm(), &title);
    auto* button = qobject_cast<QPushButton*>(widget(title.Command1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Terminar");
    EXPECT_TRUE(button->isEnabled());
    SaveShot(host, "titel_fin.png");

    host.dispatch([&] { g.careerScoreScreen->show(); });
    auto& score = g.careerScoreScreen.object();
    ASSERT_EQ(g.stage().activeForm(), &score);
    const QImage page = HostProbe::stageWidget(host)->grab().toImage();
    EXPECT_EQ(page.size(), QSize(1024, 768));
    SaveShot(page, "Form6_fin.png");
    EXPECT_TRUE(widget(score.careerEndMessage)->isVisible());
    EXPECT_TRUE(widget(score.Label10)->isVisible());
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(widget(testing_support::NavIcon(score, i))->isEnabled()) << "icon " << i;

    click(testing_support::NavIcon(score, 0));  // the main window no more
    EXPECT_EQ(g.stage().activeForm(), &score);
    click(score.Label10);
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    EXPECT_TRUE(g.careerSetup.object().isVisible());
}
