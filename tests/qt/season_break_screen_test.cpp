// The season-break screen drawn on the real host at the winter break and
// at the season end with an offer: the board's verdict, the transfer line
// and the newspaper fit their boxes, and the flags show. With
// QUINDARO_SHOTS set to a folder, both screens are saved there to look at.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "season/season_break_screen.h"
#include "shots.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "week/weekly_cycle.h"

namespace {

// The height the caption takes, wrapped at the label's width when it wraps.
int captionHeight(const platform::Label& label)
{
    const QFontMetrics metrics(platform::qt::toQFont(label.font()));
    const QString text = QString::fromStdString(label.caption());
    if (!label.wordWrap()) return metrics.horizontalAdvance(text) <= label.width() ? metrics.height() : 10000;
    return metrics.boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, text).height();
}

void expectFits(const platform::Label& label)
{
    EXPECT_LE(captionHeight(label), label.height()) << label.fullName() << ": " << label.caption();
}

// The season's goals: 10 in the league, 4 in the cup, 2 in Europe.
void setGoals(quindaro::Game& g)
{
    g.career.record->goals[0] = 10;
    g.career.record->goals[1] = 4;
    g.career.record->goals[2] = 2;
}

}  // namespace

TEST_F(QtGame, SeasonBreakScreenShowsTheBreaks)
{
    startCareerDirectly();

    // The winter break with the fans' vote and the longest raise.
    host.dispatch([&] {
        setGoals(g);
        g.career.record->fans = 12;
        g.career.cycle->salaryLevel = 3;
        g.career.week->matchday = static_cast<std::int16_t>(g.career.world->lastClubRow + 1);
        g.seasonBreakScreen->ShowBreakNews(quindaro::StartWinterBreak(g.career));
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    auto& screen = g.seasonBreakScreen.object();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(g.career.cycle->salaryLevel, 5);
    for (const platform::Label* label : {&screen.headline, &screen.newsText, &screen.boardVerdict, &screen.transferNews[0]}) expectFits(*label);
    SaveShot(host, "saison-winter.png");

    // The season end with an offer from a top club.
    host.dispatch([&] {
        screen.Command1.click();
        g.career.record->goals[0] = 30;
        g.career.cycle->salaryLevel = 5;
        g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonLargeLeague(g.rules()));
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    ASSERT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.acceptOfferButton.visible());
    for (const platform::Label* label :
         {&screen.headline, &screen.newsText, &screen.boardVerdict, &screen.transferNews[0], &screen.transferNews[1], &screen.transferNews[2], &screen.transferNews[3]}) {
        expectFits(*label);
    }
    for (int i = 0; i < 10; ++i) {
        QWidget* flag = widget(screen.Image1[i]);
        ASSERT_NE(flag, nullptr);
        EXPECT_TRUE(flag->isVisible()) << i;
    }
    SaveShot(host, "saison-end.png");
}
