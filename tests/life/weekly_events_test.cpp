// The week's life events as a whole: the marital marker picks the private
// table, every other step runs every week, in order.

#include <gtest/gtest.h>

#include <string>

#include "game/news_lines.h"
#include "life/life_rules_rig.h"
#include "life/news.h"
#include "state/fixture.h"
#include "state/match_sheet.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/week_cycle.h"
#include "platform/text.h"
#include "state/world.h"
#include "training/training.h"
#include "support/match_sheet.h"

using quindaro::Health;

using life_testing::below;
using life_testing::nearest;
using life_testing::RuleWeekEnd;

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
        RuleWeekEnd w(c.marker);
        auto& news = quindaro::News(w.rig.career);
        news.privateOpening = "Lo de la semana pasada";
        news.privateNews = "algo";
        news.proposal = true;
        testing_support::PlantSkill(w.rig.rules(), 4, 80);  // single row 23 raises set pieces; a total of 330
        w.rig.career.cycle->specialMatchThisWeek = 1;
        w.rig.career.profile->strength = 1;
        // married row 20 is drawn by 0.93, single row 23 by 0.766
        if (c.privateDraw) w.draws({std::string(c.marker) == "-" ? nearest(23, 30) : below(20, 22)});
        w.draws({nearest(20, 35), 0.0});  // no sport news, no finance news
        quindaro::RollWeeklyEvents(w.rig.rules());
        EXPECT_EQ(w.rig.random.remaining(), 0u);
        EXPECT_EQ(news.privateOpening, c.frau);
        EXPECT_EQ(news.proposal, c.buttonAfter);
        if (!c.privateDraw) {
            EXPECT_EQ(news.privateNews, "");
        }
        EXPECT_FALSE(news.sport);
        EXPECT_FALSE(news.finance);
        EXPECT_EQ(w.rig.career.cycle->specialMatchThisWeek, 0);
        // the header shows the total as the private step left it
        EXPECT_EQ(platform::numText(w.rig.career.profile->strength), testing_support::SkillText(w.rig.rules(), 6));
        EXPECT_EQ(w.rig.career.profile->strength, c.privateDraw ? 335 : 330);
    }
}

// The private step's skill change is what the sport step sees: a total of
// 300 plus 5 makes row 0's injury two weeks either way, row 5's too; but
// at 295 + 5 = 300 row 5 turns from one week to two.
TEST(WeeklyEvents, LaterStepsSeeTheEarlierOnes)
{
    RuleWeekEnd w("-");
    w.rig.career.world->lastClubRow = 17;
    w.rig.career.week->matchday = 10;
    testing_support::SetLineUp(w.rig.career, "titular");
    w.rig.career.cycle->weeksOut = 0;
    w.rig.career.week->kind = quindaro::MatchKind::League;
    testing_support::PlantSkill(w.rig.rules(), 4, 50);
    testing_support::PlantSkillTotal(w.rig.rules(), 295, {4});
    w.rig.career.life->yellowCards = 5;
    w.draws({nearest(23, 30), nearest(5, 35), 0.0});
    quindaro::RollWeeklyEvents(w.rig.rules());
    EXPECT_EQ(testing_support::SkillText(w.rig.rules(), 6), "300");
    EXPECT_EQ(w.rig.career.cycle->weeksOut, 2);
    EXPECT_EQ(w.rig.career.news->sport.value_or(quindaro::kNoNews),
              "Después del partido notas que estás lesionado. (De baja: 2 semanas) Te pierdes el próximo partido por acumulación de tarjetas amarillas.");
    EXPECT_EQ(w.rig.career.life->yellowCards, 0);
    EXPECT_EQ(w.rig.career.life->health, Health::Injured);
}

}  // namespace
