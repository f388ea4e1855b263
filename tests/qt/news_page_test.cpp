// The news page on the real host: every headline a match report can write
// shows whole in the headline's box, with the widest club names of all ten
// leagues on both sides. With QUINDARO_SHOTS set to a folder, the page with
// the longest headline is saved there to look at.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "career/season_words.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "state/cups.h"
#include "state/season_runs.h"
#include "support/match_parts.h"
#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "shots.h"
#include "state/world.h"
#include "week/weekly_cycle.h"
#include "support/match_sheet.h"

TEST_F(QtGame, EveryReportHeadlineFitsTheNewsPage)
{
    startCareerDirectly();
    auto& news = g.newsPage.object();
    const QFontMetrics metrics(platform::qt::toQFont(news.headline.font()));

    // The widest club name of the ten leagues, as the headline draws it.
    std::string widest;
    for (const auto& league : g.career.world->leagues) {
        for (const auto& team : league.teams) {
            if (metrics.horizontalAdvance(QString::fromStdString(team)) >
                metrics.horizontalAdvance(QString::fromStdString(widest))) {
                widest = team;
            }
        }
    }
    ASSERT_GT(widest.size(), 20u);

    struct Report {
        const char* name;
        void (*write)(quindaro::Rules&);
        int cupRound, europeanRound;  // the finals have headlines of their own
    };
    // The league's, the cup's and the nation's reports write the career alone.
    void (*const league)(quindaro::Rules&) = [](quindaro::Rules& r) { quindaro::ReportLeagueMatch(r.career); };
    void (*const cup)(quindaro::Rules&) = [](quindaro::Rules& r) { quindaro::ReportCupMatch(r.career); };
    void (*const national)(quindaro::Rules&) = [](quindaro::Rules& r) { quindaro::ReportNationalMatch(r.career); };
    const Report reports[] = {
        {"liga", league, 1, 1},          {"copa", cup, 1, 1},
        {"final de copa", cup, 6, 1},    {"europa", quindaro::ReportEuropeanMatch, 1, 4},
        {"final europea", quindaro::ReportEuropeanMatch, 1, 7}, {"selección", national, 1, 1},
    };
    // One report as the week writes it, on a page cleared of the last one.
    auto write = [&](const Report& report, int difference) {
        host.dispatch([&] {
            testing_support::SetOwnSide(g, widest);
            testing_support::SetOpponent(g, widest);
            testing_support::SetScore(g, 10 + difference, 10);
            g.career.cups->cupRound = static_cast<std::int16_t>(report.cupRound);
            g.career.cups->europeanRound = static_cast<std::int16_t>(report.europeanRound);
            g.career.cups->cupTiesWon = 0;
            g.career.cups->europeanTies = 0;
            g.career.runs->european = quindaro::EuropeanRun::UefaCup;
            quindaro::ClearWeekNews(g.career);  // as each week starts
            report.write(g.rules());
            quindaro::ShowNews(g);  // the page shows the week's news
        });
    };
    std::size_t longest = 0;
    std::pair<const Report*, int> longestAt{nullptr, 0};
    for (const auto& report : reports) {
        for (int difference = -3; difference <= 3; ++difference) {
            write(report, difference);
            ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
            const std::string headline = news.headline.caption();
            ASSERT_NE(headline.find(widest), std::string::npos) << report.name << " " << difference;
            const QRect drawn = metrics.boundingRect(QRect(0, 0, news.headline.width(), 10000), Qt::TextWordWrap,
                                                     QString::fromStdString(headline));
            EXPECT_LE(drawn.height(), news.headline.height()) << headline;
            EXPECT_LE(drawn.width(), news.headline.width()) << headline;
            if (headline.size() > longest) {
                longest = headline.size();
                longestAt = {&report, difference};
            }
        }
    }

    // The page as the player sees it after the longest report.
    write(*longestAt.first, longestAt.second);
    host.dispatch([&] { news.show(); });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    const QWidget* label = widget(news.headline);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->height(), news.headline.height());
    SaveShot(host, "erg-headline.png");
}
