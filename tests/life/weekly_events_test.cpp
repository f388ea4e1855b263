// The week's life events as a whole: the marital marker picks the private
// table, every other step runs every week, in order.

#include <gtest/gtest.h>

#include <string>

#include "life/life_events_rig.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "life/private_life_screen.h"
#include "match/match_view.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "support/game_rig.h"
#include "state/week_cycle.h"
#include "support/match_parts.h"
#include "platform/text.h"
#include "state/world.h"
#include "training/training.h"
#include "week/week_rig.h"
#include "support/match_sheet.h"

using quindaro::Health;

using life_testing::below;
using life_testing::nearest;
using life_testing::WeekEnd;

namespace {

TEST(WeeklyEvents, TheMarkerPicksThePrivateTable)
{
    struct Case {
        const char* marker;
        bool privateDraw;
        const char* frau;  // after a private draw that tells the row's story
        bool buttonAfter;  // the marriage button, shown before
    } cases[] = {
        {"Casado con", true, "Estás contento con tu matrimonio ", true},
        {"-", true, "Pasas tu tiempo libre viendo fútbol ", true},
        {"casado con", false, "Semana tranquila en lo personal.", true},
        {"", false, "Semana tranquila en lo personal.", true},
        {"Casado con ", false, "Semana tranquila en lo personal.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("marker '") + c.marker + "'");
        WeekEnd w(c.marker);
        auto& news = quindaro::News(w.g.rules());
        news.privateOpening = "Lo de la semana pasada";
        news.privateNews = "algo";
        news.proposal = true;
        testing_support::PlantSkill(w.g, 4, 80);  // single row 23 raises set pieces; a total of 330
        w.g.career.cycle->specialMatchThisWeek = 1;
        w.g.career.profile->strength = 1;
        // married row 20 is drawn by 0.93, single row 23 by 0.766
        if (c.privateDraw) w.draws({std::string(c.marker) == "-" ? nearest(23, 30) : below(20, 22)});
        w.draws({nearest(20, 35), 0.0});  // no sport news, no finance news
        quindaro::RollWeeklyEvents(w.g.rules());
        EXPECT_EQ(w.rig.platform.random.remaining(), 0u);
        EXPECT_EQ(news.privateOpening, c.frau);
        EXPECT_EQ(news.proposal, c.buttonAfter);
        if (!c.privateDraw) {
            EXPECT_EQ(news.privateNews, "");
        }
        EXPECT_FALSE(news.sport);
        EXPECT_FALSE(news.finance);
        EXPECT_EQ(w.g.career.cycle->specialMatchThisWeek, 0);
        // the header shows the total as the private step left it
        EXPECT_EQ(platform::numText(w.g.career.profile->strength), testing_support::SkillText(w.g, 6));
        EXPECT_EQ(w.g.career.profile->strength, c.privateDraw ? 335 : 330);
    }
}

// The private step's skill change is what the sport step sees: a total of
// 300 plus 5 makes row 0's injury two weeks either way, row 5's too; but
// at 295 + 5 = 300 row 5 turns from one week to two.
TEST(WeeklyEvents, LaterStepsSeeTheEarlierOnes)
{
    WeekEnd w("-");
    w.g.career.world->lastClubRow = 17;
    w.g.career.week->matchday = 10;
    testing_support::SetLineUp(w.g, "titular");
    w.g.career.cycle->weeksOut = 0;
    w.g.career.week->kind = quindaro::MatchKind::League;
    testing_support::PlantSkill(w.g, 4, 50);
    testing_support::PlantSkillTotal(w.g, 295, {4});
    w.g.career.life->yellowCards = 5;
    w.draws({nearest(23, 30), nearest(5, 35), 0.0});
    quindaro::RollWeeklyEvents(w.g.rules());
    EXPECT_EQ(testing_support::SkillText(w.g, 6), "300");
    EXPECT_EQ(w.g.career.cycle->weeksOut, 2);
    EXPECT_EQ(w.g.newsPage->sportNews.caption(),
              "Después del partido notas que estás lesionado. (De baja: 2 semanas) Te pierdes el próximo partido por acumulación de tarjetas amarillas.");
    EXPECT_EQ(w.g.career.life->yellowCards, 0);
    EXPECT_EQ(w.g.career.life->health, Health::Injured);
}

// A played week of a season: the next-week press ends with all three
// lines written, no special match and the header's strength in step.
TEST(WeeklyEvents, APlayedWeekFillsTheNewsPage)
{
    week_testing::Career t(6, 2);
    auto& g = t.g;
    t.playWeek();
    auto m = t.match();
    ASSERT_NE(m.Command1.caption(), quindaro::kStartInterCup);
    testing_support::SetScore(g, 1, 0);
    m.ShowEndOfMatch();
    t.pushLeagueDraws();
    // a proposal by the draw (y = 0); a quiet sport week; the club in money trouble
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(40);
    testing_support::PlantMoney(g, {.fortune = 1000});
    t.rig.platform.random.push({0.99, 0.0, nearest(20, 35), nearest(2, 26)});
    g.career.cycle->specialMatchThisWeek = 1;
    m.Command1.click();
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    auto& news = *g.newsPage;
    EXPECT_TRUE(news.isVisible());
    EXPECT_EQ(news.privateOpening.caption(), quindaro::PartnerCandidateTable[0].name);
    EXPECT_EQ(news.privateNews.caption(), "¡Quiere casarse contigo!");
    EXPECT_TRUE(news.Command1.visible());
    EXPECT_EQ(news.sportNews.caption(), "No hay noticias");
    EXPECT_EQ(news.financeNews.caption(),
              "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000 €.");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "-1000");
    EXPECT_EQ(g.career.cycle->specialMatchThisWeek, 0);
    EXPECT_EQ(platform::numText(g.career.profile->strength), testing_support::SkillText(g, 6));
}

}  // namespace
