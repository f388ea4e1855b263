// The rest of the league's week: drawn results by strength, the own match's
// result, the cup and European exits, and the table in points order.

#include <gtest/gtest.h>

#include "week/weekly_cycle.h"
#include "week_rig.h"

using week_testing::Career;

namespace {

// A draw whose scaled value floor(r * 67) is k.
double DrawFor(int k) { return (k + 0.5) / 67.0; }

TEST(LeagueRound, DrawnResultByStrength)
{
    struct Case {
        double strength;
        int k;  // floor(r * 67)
        int points;
    } cases[] = {
        {70, 8, 0},  {70, 9, 1},  {70, 21, 1}, {70, 22, 3}, {70, 66, 3},  // 41 + k
        {0, 49, 0},  {0, 50, 1},  {0, 62, 1},  {0, 63, 3},
        {84, 0, 0},  {85, 0, 1},  {107, 0, 1}, {108, 0, 3},  // never 0 from 85, always 3 from 108
        {17, 39, 0}, {17, 40, 1},                             // 17 / 1.7 is exactly 10
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quindaro::DrawnLeagueResult(c.strength, DrawFor(c.k)), c.points)
            << "strength " << c.strength << ", k " << c.k;
    }
}

// A ten-club league whose clubs all draw no points (strength 0, draw 0),
// the own club against the club in season-order row 4.
struct Round {
    Career t{6, 0};
    quindaro::Game& g = t.g;
    quindaro::MatchScreen& m = t.match();
    quindaro::SeasonScreen& store = *g.Form3;

    Round()
    {
        for (int k = 0; k <= t.last(); ++k) {
            store.List4.setList(k, "0");
            store.punkte.setList(k, std::to_string(k));
        }
        m.Label2[2].setCaption(store.List3.list(9));
        m.Label2[3].setCaption(store.List3.list(4));
        m.Label2[6].setCaption("0");
        m.Spieltag = 5;
        m.Spielart = 0;
    }
    void play(int own, int other)
    {
        m.tb.setCaption(std::to_string(own));
        m.ta.setCaption(std::to_string(other));
        for (int k = 0; k <= t.last(); ++k) t.rig.platform.random.push({0.0});
        quindaro::SimulateLeagueRound(g);
    }
    int points(int row) { return std::stoi(store.punkte.list(row)); }
};

TEST(LeagueRound, OwnMatchDecidesItsTwoClubs)
{
    struct Case {
        int kind, matchday, own, other;
        int ownPoints, otherPoints;  // gained by the own club (row 9) and the opponent (row 4)
    } cases[] = {
        {0, 5, 2, 1, 3, 0},   {0, 5, 10, 9, 3, 0},  // scores compare as numbers
        {0, 5, 1, 1, 1, 1},   {0, 5, 0, 2, 0, 3},   {0, 5, 0, 0, 1, 1},
        {0, 0, 2, 0, 0, 0},   {0, 0, 0, 2, 0, 0},   // matchday 0: drawn, nothing booked
        {1, 5, 2, 1, 0, 0},   {2, 5, 0, 3, 0, 0},   {3, 5, 4, 0, 0, 0},  // no league week
    };
    for (const Case& c : cases) {
        Round r;
        r.m.Spielart = static_cast<std::int16_t>(c.kind);
        r.m.Spieltag = static_cast<std::int16_t>(c.matchday);
        const auto before = r.store.tabver.items();
        r.play(c.own, c.other);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", matchday " << c.matchday << ", " << c.own << ":"
                                        << c.other);
        EXPECT_EQ(r.points(9), 9 + c.ownPoints);
        EXPECT_EQ(r.points(4), 4 + c.otherPoints);
        for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(r.points(k), k);
        if (c.kind != 0 || c.matchday == 0) {
            EXPECT_EQ(r.store.tabver.items(), before);
        }
        EXPECT_EQ(r.t.rig.platform.random.remaining(), 0u);
        for (const auto& entry : r.g.ver.tableScratch) EXPECT_EQ(entry.placed, 0);
    }
}

TEST(LeagueRound, LostCupAndEuropeanMatchesEndTheirRuns)
{
    struct Case {
        int kind, matchday, own, other;
        const char* wetin;
        int rundeue;
        int gewp, gewue;
        const char* wetinAfter;
    } cases[] = {
        {1, 5, 0, 2, "Copa UEFA", 1, 0, 1, "Copa UEFA"},
        {1, 5, 1, 1, "Copa UEFA", 1, 0, 1, "Copa UEFA"},
        {1, 5, 2, 1, "Copa UEFA", 1, 1, 1, "Copa UEFA"},
        {1, 0, 0, 2, "Copa UEFA", 1, 0, 1, "Copa UEFA"},  // a defeat counts whatever the matchday
        {2, 5, 0, 1, "Copa UEFA", 1, 1, 0, "No está dentro"},
        {2, 5, 0, 1, "Champions league", 2, 1, 1, "Champions league"},  // the group decides later
        {2, 5, 0, 1, "Champions league", 3, 1, 1, "Champions league"},
        {2, 5, 0, 1, "Champions league", 4, 1, 0, "No está dentro"},
        {2, 5, 1, 1, "Copa UEFA", 4, 1, 1, "Copa UEFA"},
    };
    for (const Case& c : cases) {
        Round r;
        r.m.Spielart = static_cast<std::int16_t>(c.kind);
        r.m.Spieltag = static_cast<std::int16_t>(c.matchday);
        r.m.gewp = 1;
        r.m.gewue = 1;
        r.m.Rundeue = static_cast<std::int16_t>(c.rundeue);
        r.store.wetin.setCaption(c.wetin);
        r.play(c.own, c.other);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.own << ":" << c.other << ", " << c.wetin
                                        << " round " << c.rundeue);
        EXPECT_EQ(r.m.gewp, c.gewp);
        EXPECT_EQ(r.m.gewue, c.gewue);
        EXPECT_EQ(r.store.wetin.caption(), c.wetinAfter);
    }
}

TEST(LeagueRound, FirstWeekOfACareerPlaysNoRound)
{
    Round r;
    r.m.gewp = 1;
    r.m.Label2[6].setCaption("-");
    r.m.Spielart = 1;
    r.m.tb.setCaption("0");
    r.m.ta.setCaption("3");
    r.g.ver.tableScratch[3].placed = 1;
    const auto before = r.store.tabver.items();
    quindaro::SimulateLeagueRound(r.g);  // no draws scripted: none may be taken
    EXPECT_EQ(r.m.gewp, 1);
    EXPECT_EQ(r.points(9), 9);
    EXPECT_EQ(r.store.tabver.items(), before);
    EXPECT_EQ(r.g.ver.tableScratch[3].placed, 0);
}

TEST(LeagueRound, TableByPointsLevelClubsInSeasonOrder)
{
    Career t(1, 0);  // twenty clubs
    auto& g = t.g;
    auto& store = *g.Form3;
    auto& m = t.match();
    for (int k = 0; k <= t.last(); ++k) {
        store.List4.setList(k, "0");
        store.punkte.setList(k, std::to_string(k % 5));
    }
    for (int k : {11, 2, 7}) store.punkte.setList(k, "30");
    store.punkte.setList(5, "");    // an empty row counts as 0
    store.List4.setList(5, "200");  // and gains a sure win
    m.Label2[2].setCaption("Nadie");
    m.Label2[3].setCaption("Tampoco");
    m.Label2[6].setCaption("50");
    m.Spieltag = 12;
    m.Spielart = 0;
    m.tb.setCaption("0");
    m.ta.setCaption("0");
    for (int k = 0; k <= t.last(); ++k) t.rig.platform.random.push({0.0});
    quindaro::SimulateLeagueRound(g);

    ASSERT_EQ(store.tabver.listCount(), 20);
    ASSERT_EQ(store.punkteso.listCount(), 20);
    EXPECT_EQ(store.tabver.list(0), store.List3.list(2));
    EXPECT_EQ(store.tabver.list(1), store.List3.list(7));
    EXPECT_EQ(store.tabver.list(2), store.List3.list(11));
    EXPECT_EQ(store.punkteso.list(2), "30");
    EXPECT_EQ(store.punkte.list(5), "3");
    // then 4 points (rows 4, 9, 14, 19), then 3 (row 3, 5, 8, ...)
    EXPECT_EQ(store.tabver.list(3), store.List3.list(4));
    EXPECT_EQ(store.tabver.list(6), store.List3.list(19));
    EXPECT_EQ(store.tabver.list(7), store.List3.list(3));
    EXPECT_EQ(store.tabver.list(8), store.List3.list(5));
    EXPECT_EQ(store.punkteso.list(19), "0");
    for (int i = 1; i < 20; ++i) EXPECT_GE(std::stoi(store.punkteso.list(i - 1)), std::stoi(store.punkteso.list(i)));
}

}  // namespace
