/*
 * Each test builds a game through LeagueRig, edits the career record, profile or league state,
 * then shows a screen and reads back its controls' captions, list items, visibility or rectangles.
 * Screens copy the state when shown, so a change is checked only after a fresh show. ClampRatings
 * is tested on a bare CareerRecordState without a screen. ShowSeasonEndTables is tested as a copy
 * of the final table and the five best scorers onto the season break screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "career/career_record_screen.h"
#include "career/popularity.h"
#include "career/league.h"
#include "career/league_rig.h"
#include "frame/screen_frame.h"
#include "platform/text.h"
#include "season/season_break_screen.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/world.h"

using career_testing::LeagueRig;

TEST(CareerRecord, StartValues)
{
    LeagueRig r;
    const auto& record = *r.g().career.record;
    EXPECT_EQ(record.fans, 1);
    EXPECT_EQ(record.coach, 2);
    EXPECT_EQ(record.nationalCoach, 1);
    EXPECT_EQ(record.press, 1);
    EXPECT_EQ(record.season, 1);
    // All four counter arrays of four entries start zeroed.
    for (const auto* counters : {&record.games, &record.careerGames, &record.goals, &record.careerGoals}) {
        EXPECT_EQ(*counters, (std::array<int, 4>{}));
    }
    // Both scorer lists start with thirteen zeros.
    EXPECT_EQ(record.scorerGoals, std::vector<int>(13, 0));
    EXPECT_EQ(record.rankedGoals, std::vector<int>(13, 0));

    auto& f = *r.g().careerRecordScreen;
    f.show();
    EXPECT_EQ(f.fansRating.caption(), "1");
    EXPECT_EQ(f.coachRating.caption(), "2");
    EXPECT_EQ(f.nationalCoachRating.caption(), "1");
    EXPECT_EQ(f.pressRating.caption(), "1");
    EXPECT_EQ(f.seasonNumber.caption(), "1");
    // Each of the four columns c shows "0" in all four counter rows.
    for (int c = 0; c < 4; ++c) {
        for (auto* counters : {&f.seasonGames, &f.careerGames, &f.seasonGoals, &f.careerGoals}) EXPECT_EQ((*counters)[c].caption(), "0");
    }
    EXPECT_EQ(f.List1[1].items(), std::vector<std::string>(13, "0"));
    EXPECT_EQ(f.List1[2].items(), std::vector<std::string>(13, "0"));
    // List1[1] holds thirteen "0" items yet stays hidden; only lists 2 and 3 are visible.
    EXPECT_FALSE(f.List1[0].visible());
    EXPECT_FALSE(f.List1[1].visible());
    EXPECT_TRUE(f.List1[2].visible());
    EXPECT_TRUE(f.List1[3].visible());
    // Indices into seasonCaptions: 0 heads the scorers, 1 and 8 head counter rows, 9 heads the
    // popularity panel and 16 labels the season.
    EXPECT_EQ(f.seasonCaptions[0].caption(), "Máximos goleadores");
    EXPECT_EQ(f.seasonCaptions[9].caption(), "Popularidad (de -20 a 20)");
    EXPECT_EQ(f.seasonCaptions[1].caption(), "Partidos de liga");
    EXPECT_EQ(f.seasonCaptions[8].caption(), "Goles con la selección");
    EXPECT_EQ(f.seasonCaptions[16].caption(), "Temporada");
    EXPECT_EQ(f.careerCaptions[0].caption(), "Total");
    EXPECT_EQ(f.careerCaptions[15].caption(), "Total");
}

// The screen shows the record as it stands each time it comes to the
// front, not as it stood when it was first shown.
TEST(CareerRecord, ShowsTheRecordAsItStands)
{
    LeagueRig r;
    auto& g = r.g();
    auto& f = *g.careerRecordScreen;
    // The first show happens before the state changes; the main frame is brought forward before
    // the second show, so the second show must read the state again.
    f.show();
    auto& record = *g.career.record;
    record.fans = -3;
    record.coach = 12;
    record.nationalCoach = 0;
    record.press = 20;
    record.season = 4;
    record.games = {30, 4, 6, 2};
    record.careerGames = {90, 11, 14, 5};
    record.goals = {17, 2, 3, 1};
    record.careerGoals = {41, 5, 6, 2};
    record.rankedNames = {"Tomás Ferro", "Iván Sáez"};
    record.rankedGoals = {17, 15};
    g.mainFrame().show();
    f.show();
    EXPECT_EQ(f.fansRating.caption(), "-3");
    EXPECT_EQ(f.coachRating.caption(), "12");
    EXPECT_EQ(f.nationalCoachRating.caption(), "0");
    EXPECT_EQ(f.pressRating.caption(), "20");
    EXPECT_EQ(f.seasonNumber.caption(), "4");
    // Row c holds column c's season games, career games, season goals and career goals. For
    // example, row 1 is 4, 11, 2, 5, taken from index 1 of each array.
    const char* shown[4][4] = {{"30", "90", "17", "41"}, {"4", "11", "2", "5"}, {"6", "14", "3", "6"}, {"2", "5", "1", "2"}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f.seasonGames[c].caption(), shown[c][0]) << c;
        EXPECT_EQ(f.careerGames[c].caption(), shown[c][1]) << c;
        EXPECT_EQ(f.seasonGoals[c].caption(), shown[c][2]) << c;
        EXPECT_EQ(f.careerGoals[c].caption(), shown[c][3]) << c;
    }
    // Names land in List1[3] and goals in List1[2], two rows each, in the order given.
    EXPECT_EQ(f.List1[3].items(), (std::vector<std::string>{"Tomás Ferro", "Iván Sáez"}));
    EXPECT_EQ(f.List1[2].items(), (std::vector<std::string>{"17", "15"}));
}

// The one clamp of the ratings, which the weekly cycle and the statistics
// link run: 20 and -20 stay, a point past either comes back.
TEST(CareerRecord, ClampRatings)
{
    const struct {
        int before;
        int after;
    } cases[] = {{25, 20}, {21, 20}, {20, 20}, {-20, -20}, {-23, -20}, {0, 0}, {7, 7}, {-21, -20}};
    for (const auto& c : cases) {
        quindaro::CareerRecordState record;
        // All four ratings get the same value, so one expected value checks each of them.
        for (int* rating : {&record.fans, &record.coach, &record.nationalCoach, &record.press}) *rating = c.before;
        quindaro::ClampRatings(record);
        for (int rating : {record.fans, record.coach, record.nationalCoach, record.press}) {
            EXPECT_EQ(rating, c.after) << c.before;
        }
    }
}

TEST(CareerRecord, ActivationCopiesHeader)
{
    LeagueRig r;
    auto& g = r.g();
    g.career.profile->age = 19;
    g.career.profile->strength = 30;
    // Nation 1 is expected to show flag01.png in the header.
    g.career.league->nation = 1;  // as a career's start writes it
    g.careerRecordScreen->show();
    // Age and strength from the profile are read from the shared screen frame after the show.
    EXPECT_EQ(g.careerRecordScreen->screenFrame().playerAge.caption(), "19");
    EXPECT_EQ(g.careerRecordScreen->screenFrame().playerStrength.caption(), "30");
    EXPECT_EQ(g.careerRecordScreen->screenFrame().nationFlag.picture(), "flag01.png");
}

// The season is no rating: it stands in a panel of its own, outside the
// one headed «Popularidad».
TEST(CareerRecord, SeasonStandsOutsideThePopularityPanel)
{
    LeagueRig r;
    auto& page = *r.g().careerRecordScreen;
    page.show();
    // inside treats shared edges as inside.
    auto inside = [](const platform::Control& c, const platform::Control& panel) {
        return c.left() >= panel.left() && c.top() >= panel.top() && c.left() + c.width() <= panel.left() + panel.width() &&
               c.top() + c.height() <= panel.top() + panel.height();
    };
    // overlaps uses strict comparisons, so two rectangles that only touch along an edge do not
    // overlap.
    auto overlaps = [](const platform::Control& c, const platform::Control& panel) {
        return c.left() < panel.left() + panel.width() && panel.left() < c.left() + c.width() &&
               c.top() < panel.top() + panel.height() && panel.top() < c.top() + c.height();
    };
    // This first confirms that Shape2[0] is the panel holding the fans rating, and so the
    // popularity panel.
    ASSERT_TRUE(inside(page.fansRating, page.Shape2[0]));
    for (const platform::Control* season : {static_cast<const platform::Control*>(&page.seasonCaptions[16]),
                                            static_cast<const platform::Control*>(&page.seasonNumber)}) {
        EXPECT_FALSE(overlaps(*season, page.Shape2[0])) << season->fullName();
        bool framed = false;
        // The season caption and number must each sit inside some other visible Shape.
        for (const platform::Control* c : page.controls()) {
            framed = framed || (c != &page.Shape2[0] && c->kind() == platform::ControlKind::Shape && c->visible() &&
                                inside(*season, *c));
        }
        EXPECT_TRUE(framed) << season->fullName() << " stands in no panel";
    }
}

TEST(SeasonEndTables, CopiesFinalTableAndFiveBestScorers)
{
    // Each country gets a fresh rig, so the copy is checked for each league size LoadLeague sets.
    for (const char* country : {"Austria", "Inglaterra", "Alemania"}) {
        LeagueRig r;
        auto& g = r.g();
        quindaro::LoadLeague(g.rules(), country);
        const int n = g.career.world->lastClubRow;
        auto& league = *g.career.leagueTable;
        // a final table with two clubs level, as the weekly rebuild left it
        for (int i = 0; i <= n; ++i) league.tablePoints.at(std::size_t(i)) = i == 0 ? 60 : 62 - 2 * i;
        auto& record = *g.career.record;
        // The insert shifts the earlier names down, putting the player at index 2.
        record.rankedNames.insert(record.rankedNames.begin() + 2, "Tomás Ferro");  // the player third
        // The goals run 20 down to 8, so the five shown should be 20 to 16.
        for (int k = 0; k < 13; ++k) record.rankedGoals[static_cast<std::size_t>(k)] = 20 - k;

        auto& b = *g.seasonBreakScreen;
        // Before the call, all eight controls are hidden.
        for (auto* hidden : std::initializer_list<platform::Control*>{&b.finalTableClubs, &b.finalTablePoints, &b.List1[2], &b.List1[3],
                                                                       &b.Label1[1], &b.topScorersHeading[0], &b.Shape1[0],
                                                                       &b.Shape1[1]}) {
            EXPECT_FALSE(hidden->visible()) << hidden->fullName();
        }
        quindaro::ShowSeasonEndTables(g);
        quindaro::ShowSeasonEndTables(g);  // not doubled

        std::vector<std::string> table(league.tableClubs.begin(), league.tableClubs.begin() + n + 1);
        std::vector<std::string> points;
        for (int i = 0; i <= n; ++i) points.push_back(platform::numText(league.tablePoints.at(std::size_t(i))));
        EXPECT_EQ(b.finalTableClubs.items(), table) << country;
        EXPECT_EQ(b.finalTablePoints.items(), points) << country;
        // The tie shows as two equal point rows.
        EXPECT_EQ(b.finalTablePoints.list(0), b.finalTablePoints.list(1)) << country;
        EXPECT_EQ(b.List1[2].items(), (std::vector<std::string>{"20", "19", "18", "17", "16"})) << country;
        ASSERT_EQ(b.List1[3].listCount(), 5) << country;
        EXPECT_EQ(b.List1[3].list(2), "Tomás Ferro") << country;
        // The top row is whichever name stood at index 0 before the insert.
        EXPECT_EQ(b.List1[3].list(0), record.rankedNames[0]) << country;
        for (auto* shown : std::initializer_list<platform::Control*>{&b.finalTableClubs, &b.finalTablePoints, &b.List1[2], &b.List1[3],
                                                                      &b.Label1[1], &b.topScorersHeading[0], &b.Shape1[0],
                                                                      &b.Shape1[1]}) {
            EXPECT_TRUE(shown->visible()) << shown->fullName();
        }
        // the copies do not follow later changes
        league.tableClubs.at(0) = "Otro";
        // The state changes after the copy, so the list must keep its old first row.
        EXPECT_NE(b.finalTableClubs.list(0), "Otro");
    }
}
