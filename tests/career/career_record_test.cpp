#include <gtest/gtest.h>

#include "career/career_record.h"
#include "career/league.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "frame/screen_frame.h"
#include "season/season_break.h"

using career_testing::LeagueRig;

TEST(CareerRecord, StartValues)
{
    LeagueRig r;
    auto& f = *r.g().Form4;
    EXPECT_EQ(f.fabo.caption(), "1");
    EXPECT_EQ(f.trbo.caption(), "2");
    EXPECT_EQ(f.nabo.caption(), "1");
    EXPECT_EQ(f.prbo.caption(), "1");
    EXPECT_EQ(f.saison.caption(), "1");
    for (int c = 0; c < 4; ++c) {
        for (auto* counters : {&f.spi, &f.spito, &f.Tor, &f.Torto}) EXPECT_EQ((*counters)[c].caption(), "0");
    }
    EXPECT_EQ(f.List1[1].items(), std::vector<std::string>(13, "0"));
    EXPECT_EQ(f.List1[2].items(), std::vector<std::string>(13, "0"));
    EXPECT_FALSE(f.List1[0].visible());
    EXPECT_FALSE(f.List1[1].visible());
    EXPECT_TRUE(f.List1[2].visible());
    EXPECT_TRUE(f.List1[3].visible());
    EXPECT_EQ(f.Torl[0].caption(), "Máximos goleadores");
    EXPECT_EQ(f.Torl[9].caption(), "Popularidad (de -20 a 20)");
    EXPECT_EQ(f.Torl[1].caption(), "Partidos de liga");
    EXPECT_EQ(f.Torl[8].caption(), "Goles con la selección");
    EXPECT_EQ(f.Torl[16].caption(), "Temporada");
    EXPECT_EQ(f.Torlto[0].caption(), "Total");
    EXPECT_EQ(f.Torlto[15].caption(), "Total");
}

// The one clamp of the ratings, which the weekly cycle and the statistics
// link run: 20 and -20 stay, a point past either comes back.
TEST(CareerRecord, ClampRatings)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"25", "20"}, {"21", "20"}, {"20", "20"}, {"-20", "-20"}, {"-23", "-20"},
                 {"0", "0"},   {"7", "7"},   {"-21", "-20"}, {"20.5", "20"}, {"-20.5", "-20"}};
    for (const auto& c : cases) {
        LeagueRig r;
        auto& f = *r.g().Form4;
        for (auto* rating : {&f.fabo, &f.trbo, &f.nabo, &f.prbo}) rating->setCaption(c.before);
        f.ClampRatings();
        for (auto* rating : {&f.fabo, &f.trbo, &f.nabo, &f.prbo}) {
            EXPECT_EQ(rating->caption(), c.after) << c.before << " " << rating->name();
        }
    }
}

TEST(CareerRecord, ActivationCopiesHeader)
{
    LeagueRig r;
    auto& g = r.g();
    g.mainWindow().Label51.setCaption("19");
    g.mainWindow().Label61.setCaption("30");
    g.Form4->show();
    EXPECT_EQ(g.Form4->Label51.caption(), "19");
    EXPECT_EQ(g.Form4->Label61.caption(), "30");
    EXPECT_EQ(g.Form4->Picture3.picture(), "flag01.png");
}

TEST(SeasonEndTables, CopiesFinalTableAndFiveBestScorers)
{
    for (const char* land : {"Austria", "Inglaterra", "Alemania"}) {
        LeagueRig r;
        auto& g = r.g();
        quindaro::LoadLeague(g, land);
        const int n = g.ver.lastTeamIndex;
        auto& s = *g.Form3;
        // a final table with two clubs level, as the weekly rebuild left it
        for (int i = 0; i <= n; ++i) s.punkteso.setList(i, std::to_string(i == 0 ? 60 : 62 - 2 * i));
        auto& ranking = g.Form4->List1;
        ranking[3].addItem("Tomás Ferro", 2);  // the player third
        for (int k = 0; k < 13; ++k) ranking[2].setList(k, std::to_string(20 - k));

        auto& b = *g.saison;
        for (auto* hidden : std::initializer_list<platform::Control*>{&b.tabver, &b.punkteso, &b.List1[2], &b.List1[3],
                                                                       &b.Label1[1], &b.Torl[0], &b.Shape1[0],
                                                                       &b.Shape1[1]}) {
            EXPECT_FALSE(hidden->visible()) << hidden->fullName();
        }
        quindaro::ShowSeasonEndTables(g);
        quindaro::ShowSeasonEndTables(g);  // not doubled

        std::vector<std::string> table(s.tabver.items().begin(), s.tabver.items().begin() + n + 1);
        std::vector<std::string> points(s.punkteso.items().begin(), s.punkteso.items().begin() + n + 1);
        EXPECT_EQ(b.tabver.items(), table) << land;
        EXPECT_EQ(b.punkteso.items(), points) << land;
        EXPECT_EQ(b.punkteso.list(0), b.punkteso.list(1)) << land;
        EXPECT_EQ(b.List1[2].items(), (std::vector<std::string>{"20", "19", "18", "17", "16"})) << land;
        ASSERT_EQ(b.List1[3].listCount(), 5) << land;
        EXPECT_EQ(b.List1[3].list(2), "Tomás Ferro") << land;
        EXPECT_EQ(b.List1[3].list(0), ranking[3].list(0)) << land;
        for (auto* shown : std::initializer_list<platform::Control*>{&b.tabver, &b.punkteso, &b.List1[2], &b.List1[3],
                                                                      &b.Label1[1], &b.Torl[0], &b.Shape1[0],
                                                                      &b.Shape1[1]}) {
            EXPECT_TRUE(shown->visible()) << shown->fullName();
        }
        // the copies do not follow later changes
        s.tabver.setList(0, "Otro");
        EXPECT_NE(b.tabver.list(0), "Otro");
    }
}
