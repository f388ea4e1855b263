// A played week of a season through the screens: the next-week press runs
// the week's life events, and the news page shows what they wrote.

#include <gtest/gtest.h>

#include "life/life_events_rig.h"
#include "life/news_page_screen.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "week/week_rig.h"

using life_testing::nearest;

namespace {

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
