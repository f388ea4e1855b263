// The navigation bar's pages as rules: every icon brings the weeks out over
// into the week, and the training's icon runs what its page needs, in order.
// (The bar's icons and the screens they show: top/navigation_test.)

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/rules_rig.h"
#include "training/training.h"
#include "week/pages_opened.h"

using testing_support::PlantSkill;
using testing_support::RulesRig;
using testing_support::SkillText;

namespace {

TEST(PagesOpened, EveryPageTakesTheWeeksOutIntoTheWeek)
{
    const struct {
        const char* page;
        std::function<void(RulesRig&)> open;
    } pages[] = {
        {"a page of its own", [](RulesRig& rig) { quindaro::OpenPage(rig.career); }},
        {"the season's page", [](RulesRig& rig) { quindaro::OpenSeasonPage(rig.career); }},
        {"the career record", [](RulesRig& rig) { quindaro::OpenCareerRecord(rig.career); }},
        {"the score page", [](RulesRig& rig) { quindaro::OpenCareerScore(rig.rules()); }},
        {"private life", [](RulesRig& rig) { quindaro::OpenPrivateLife(rig.career); }},
        {"the news page", [](RulesRig& rig) { quindaro::OpenNewsPage(rig.career); }},
        {"the national team", [](RulesRig& rig) { quindaro::OpenNationalTeam(rig.career); }},
        {"the training", [](RulesRig& rig) {
             rig.draws({0.0});
             quindaro::OpenTraining(rig.rules());
         }},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        RulesRig rig;
        rig.startCareer();
        rig.career.life->weeksOut = 3;
        rig.career.cycle->weeksOut = 0;
        p.open(rig);
        EXPECT_EQ(rig.career.cycle->weeksOut, 3);
    }
}

// The career record's page brings the ratings back within their range.
TEST(PagesOpened, TheCareerRecordClampsTheRatings)
{
    RulesRig rig;
    rig.startCareer();
    rig.career.record->press = 25;
    quindaro::OpenCareerRecord(rig.career);
    EXPECT_EQ(rig.career.record->press, 20);
}

// The season's page opens on the league's clubs sorted by strength,
// strongest first, equal strengths in the order they stood; every club
// keeps its strength.
TEST(PagesOpened, TheSeasonPageSortsTheClubsByStrength)
{
    RulesRig rig;
    rig.startCareer();
    auto& clubs = rig.career.leagueTable->byStrength;
    ASSERT_GE(clubs.names.size(), 4u);
    const std::size_t last = clubs.names.size() - 1;
    clubs.strengths.at(last) = 250;      // the last club drifted to the top
    clubs.strengths.at(1) = clubs.strengths.at(0);  // level with the first, behind it
    const auto before = clubs;
    quindaro::OpenSeasonPage(rig.career);
    EXPECT_EQ(clubs.names.at(0), before.names.at(last));
    EXPECT_EQ(clubs.names.at(1), before.names.at(0));
    EXPECT_EQ(clubs.names.at(2), before.names.at(1));
    EXPECT_TRUE(std::is_sorted(clubs.strengths.begin(), clubs.strengths.end(), std::greater<>()));
    for (std::size_t i = 0; i < before.names.size(); ++i) {
        const auto at = std::find(clubs.names.begin(), clubs.names.end(), before.names[i]);
        ASSERT_NE(at, clubs.names.end()) << before.names[i];
        EXPECT_EQ(clubs.strengths.at(static_cast<std::size_t>(at - clubs.names.begin())), before.strengths[i]) << before.names[i];
    }
}

TEST(PagesOpened, TheTrainingFitsTheWeekCapsDeclinesAndClosesInOrder)
{
    const struct {
        const char* what;
        int fitness;
        double declineDraw;
        quindaro::Health health;
        bool refitted;
        const char* topSkill;  // a skill of 95 (a planted 104 capped first)
        bool open;
    } cases[] = {
        {"a fit player, no decline", 60, 0.3, quindaro::Health::Fit, false, "100", true},
        {"a fit player, the top skills decline", 60, 0.31, quindaro::Health::Fit, false, "98", true},
        {"an exhausted player's week refitted", 10, 0.0, quindaro::Health::Fit, true, "100", true},
        {"an injured player's week closed", 60, 0.0, quindaro::Health::Injured, false, "100", false},
        {"exhausted and injured: refitted, then closed", 5, 0.0, quindaro::Health::Injured, true, "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig rig;
        rig.startCareer();
        PlantSkill(rig.rules(), 0, 104);
        PlantSkill(rig.rules(), 5, c.fitness);
        rig.career.life->health = c.health;
        quindaro::Training(rig.career).open = true;  // the week not yet trained
        rig.draws({c.declineDraw});
        const quindaro::TrainingOpened opened = quindaro::OpenTraining(rig.rules());
        EXPECT_EQ(opened.refitted, c.refitted);
        EXPECT_EQ(SkillText(rig.rules(), 0), c.topSkill);
        EXPECT_EQ(quindaro::Training(rig.career).open, c.open);
        EXPECT_EQ(rig.random.remaining(), 0u);
    }
}

}  // namespace

// The news page opens on the week's league match as the season has it:
// the player's club, its row and its strength, whatever a week left there.
TEST(PagesOpened, TheNewsPageCompletesTheLeagueMatchRecord)
{
    RulesRig rig;
    rig.startCareer();
    auto& c = rig.career;
    c.week->matchday = 5;
    const auto& order = c.leagueTable->seasonOrder;
    const int last = c.world->lastClubRow;
    int at = 0;  // the club's place in the season's order
    while (order.names.at(static_cast<std::size_t>(at)) != c.profile->club) ++at;
    auto& next = *c.nextMatch;
    next.kind = quindaro::NextMatchKind::League;
    next.ownSide = "Otro club";
    next.ownStrength = quindaro::RecordStrength::Of(1);
    c.league->clubRow = static_cast<std::int16_t>(at == 0 ? 1 : 0);
    quindaro::OpenNewsPage(c);
    EXPECT_EQ(next.ownSide, c.profile->club);
    EXPECT_EQ(c.league->clubRow, last - at);
    EXPECT_EQ(next.ownStrength, quindaro::RecordStrength::Of(order.strengths.at(static_cast<std::size_t>(at))));
}
