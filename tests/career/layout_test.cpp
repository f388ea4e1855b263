// The screens' layout: the content of each screen inside its boxes, and a
// column of bare figures beside a column of names headed by what it counts,
// the heading over it, inside its width, clear of the rows and of the
// panel's own title.

#include <gtest/gtest.h>

#include "career/career_record_screen.h"
#include "career/fixture_list_screen.h"
#include "career/league.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "season/season_break_screen.h"
#include "state/league.h"
#include "state/world.h"

using career_testing::LeagueRig;

namespace {

struct Box {
    int l, t, r, b;
    bool contains(const Box& o) const { return o.l >= l && o.t >= t && o.r <= r && o.b <= b; }
    bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};
Box boxOf(const platform::Control& c) { return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; }

bool Above(const platform::Control& heading, const platform::Control& column)
{
    return heading.top() + heading.height() <= column.top() && heading.left() >= column.left() &&
           heading.left() + heading.width() <= column.left() + column.width();
}

// The controls of the content area (below the header and the bar): inside
// the area and in a frame, no two of them on top of each other.
void expectTidyContent(platform::Form& f, const Box& area, bool framed)
{
    std::vector<const platform::Control*> content;
    std::vector<Box> frames;
    for (const auto* c : f.controls()) {
        if (!c->visible() || c->top() < area.t || c->left() < area.l || c->left() >= area.r) continue;
        EXPECT_TRUE(area.contains(boxOf(*c))) << c->fullName();
        if (c->kind() == platform::ControlKind::Shape) {
            frames.push_back(boxOf(*c));
        } else {
            content.push_back(c);
        }
    }
    for (std::size_t i = 0; i < content.size(); ++i) {
        const Box a = boxOf(*content[i]);
        if (framed) {
            bool inFrame = false;
            for (const auto& fr : frames) inFrame = inFrame || fr.contains(a);
            EXPECT_TRUE(inFrame) << content[i]->fullName();
        }
        for (std::size_t j = i + 1; j < content.size(); ++j) {
            EXPECT_FALSE(a.overlaps(boxOf(*content[j]))) << content[i]->fullName() << " / " << content[j]->fullName();
        }
    }
}

}  // namespace

TEST(Layout, ContentStaysInItsBoxes)
{
    LeagueRig r;
    auto& g = r.g();
    quindaro::LoadLeague(g.rules(), "Inglaterra");
    g.seasonScreen->championsPoints.show();
    g.seasonScreen->championsPointsHeading.show();
    g.seasonScreen->cupRivals[6].show();
    expectTidyContent(*g.seasonScreen, {0, 154, 1024, 740}, true);
    expectTidyContent(*g.careerRecordScreen, {0, 154, 1024, 740}, true);
    g.career.world->lastClubRow = 19;
    for (int k = 0; k < 20; ++k) g.career.leagueTable->seasonOrder.names.push_back("Club");
    g.fixtureListScreen->Form_Activate();
    // the two white boxes of the background, and the title bar for the button
    expectTidyContent(*g.fixtureListScreen, {16, 62, 432, 735}, false);
    expectTidyContent(*g.fixtureListScreen, {440, 62, 1008, 735}, false);
    EXPECT_TRUE((Box{0, 0, 1024, 48}.contains(boxOf(g.fixtureListScreen->Command1))));
}

TEST(ColumnHeadings, StandOverTheFiguresTheyName)
{
    LeagueRig r;
    auto& table = *r.g().seasonScreen;
    auto& record = *r.g().careerRecordScreen;
    auto& seasonEnd = *r.g().seasonBreakScreen;
    table.show();
    record.show();
    quindaro::ShowSeasonEndTables(r.g());
    const struct {
        const char* what;
        const platform::Label& heading;
        const platform::ListBox& figures;
        const platform::Control& beside;  // the names the figures go with
        const platform::Label& title;     // the panel's
        const char* text;
    } cases[] = {
        {"the table's points", table.pointsHeading, table.tablePoints, table.tableClubs, table.Label1[1], "Pts"},
        {"the scorers' goals", record.goalsHeading, record.List1[2], record.List1[3], record.seasonCaptions[0], "Goles"},
        {"the season end's table points", seasonEnd.pointsHeading, seasonEnd.finalTablePoints, seasonEnd.finalTableClubs,
         seasonEnd.Label1[1], "Pts"},
        {"the season end's scorers' goals", seasonEnd.goalsHeading, seasonEnd.List1[2], seasonEnd.List1[3],
         seasonEnd.topScorersHeading[0], "Goles"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.heading.caption(), c.text) << c.what;
        EXPECT_TRUE(c.heading.visible()) << c.what;
        EXPECT_TRUE(c.figures.visible()) << c.what;
        EXPECT_TRUE(Above(c.heading, c.figures)) << c.what;
        EXPECT_LE(c.title.top() + c.title.height(), c.heading.top()) << c.what;
        // the rows of names start level with the figures they go with
        EXPECT_EQ(c.beside.top(), c.figures.top()) << c.what;
    }
}
