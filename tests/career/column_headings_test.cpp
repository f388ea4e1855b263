// A column of bare figures beside a column of names says what it counts:
// its heading stands over it, inside its width, clear of the rows and of
// the panel's own title.

#include <gtest/gtest.h>

#include <string>

#include "career/career_record_screen.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "season/season_break_screen.h"

using career_testing::LeagueRig;

namespace {

bool Above(const platform::Control& heading, const platform::Control& column)
{
    return heading.top() + heading.height() <= column.top() && heading.left() >= column.left() &&
           heading.left() + heading.width() <= column.left() + column.width();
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

}  // namespace
