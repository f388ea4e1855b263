// The break screen at the season end with its tables, and the title screen
// its button leads to, drawn on the real host at 1024 x 768. With
// QUINDARO_SHOTS set to a folder, the screens are saved there to look at.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "career/league.h"
#include "life/news_page_screen.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "shots.h"
#include "state/league.h"
#include "state/record.h"

TEST_F(QtGame, SeasonEndBreakScreenLeadsToTheTitleScreen)
{
    startCareerDirectly();
    host.dispatch([&] {
        g.newsPage->show();
        auto& screen = *g.seasonBreakScreen;
        screen.Label2[4].setCaption("Fin de la temporada");
        g.career.league->winterBreak = false;
        screen.Command1.setCaption("Continuar");
        quindaro::ShowSeasonEndTables(g);
        screen.show();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    auto& screen = g.seasonBreakScreen.object();
    const platform::Control* shownControls[] = {&screen.finalTableClubs, &screen.List1[3], &screen.Command1, &screen.Image2};
    for (const platform::Control* shown : shownControls) {
        QWidget* w = widget(*shown);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << shown->fullName();
    }
    SaveShot(host, "saison-season-end.png");

    click(screen.Command1);
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &g.titleScreen.object());
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
    SaveShot(host, "titel-season-end.png");
}
