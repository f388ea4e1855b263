// A career goes on from one season into the next: the last league week,
// the break screen, the title screen, the score page, the news page and the
// first week of the new season.

#include <gtest/gtest.h>

#include "support/match_parts.h"
#include "platform/text.h"

#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/national_words.h"
#include "life/news_page_screen.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season_rig.h"
#include "training/career_score_screen.h"
#include "week/week_rig.h"

namespace {

TEST(SeasonCareer, FromTheSeasonEndToTheFirstWeekOfSeasonTwo)
{
    week_testing::Career t(6, 2);  // ten clubs: the season ends at the 37th press
    auto& g = t.g;
    auto m = t.match();
    const std::string club = g.career.profile->club;
    t.playWeek();
    t.finishWeek();
    while (t.g.career.week->matchday < 37) {
        t.playWeek();
        t.finishWeek(1, 0);
        auto& breakScreen = g.seasonBreakScreen.object();
        if (breakScreen.isVisible() && breakScreen.Command1.caption() == season_testing::kWinterCaption) {
            breakScreen.Command1.click();
            ASSERT_EQ(g.stage().zOrder().back(), &g.newsPage.object());
        }
    }

    // The season end: the break screen over the news page with the table.
    auto& breakScreen = g.seasonBreakScreen.object();
    ASSERT_TRUE(breakScreen.isVisible());
    ASSERT_EQ(g.stage().zOrder().back(), &breakScreen);
    EXPECT_EQ(breakScreen.finalTableClubs.list(0), club);
    season_testing::PushSeasonEndDraws(t.rig);
    breakScreen.Command1.click();
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);

    // The title screen with the season's titles; its button starts season 2.
    auto& titles = g.titleScreen.object();
    ASSERT_EQ(g.stage().zOrder().back(), &titles);
    EXPECT_EQ(titles.leagueChampion.caption(), club);
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
    EXPECT_EQ(t.g.career.week->matchday, 0);
    titles.Command1.click();
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), "Eurocopa");
    auto& score = g.careerScoreScreen.object();
    ASSERT_EQ(g.stage().zOrder().back(), &score);
    EXPECT_TRUE(testing_support::NavIcon(score, 4).enabled());

    // On to the news page, and the new season's first weeks.
    testing_support::NavIcon(score, 4).click();
    ASSERT_EQ(g.stage().zOrder().back(), &g.newsPage.object());
    t.playWeek();
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_TRUE(m.Command1.visible());
    EXPECT_EQ(m.sheetOpponent(), "-");
    t.finishWeek();
    EXPECT_EQ(g.career.news->headline, "¡Comienza la nueva temporada!");
    EXPECT_EQ(t.g.career.week->matchday, 1);
    t.playWeek();
    EXPECT_EQ(m.sheetRound(), "1");
    EXPECT_EQ(m.Label2[2].caption(), club);
    EXPECT_TRUE(m.start.visible());
    t.schedulingDraws = {0.0};  // the new season's cup draws its first round
    t.finishWeek(2, 1);
    EXPECT_EQ(t.g.career.week->matchday, 2);
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
}

}  // namespace
