// The rest of the league's week: the clubs meet in pairs, each pair's
// result drawn from both strengths and the home side, the own match by its
// score, the cup and European exits, and the table in points order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "career/season_words.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "state/season_runs.h"
#include "support/league_balance.h"
#include "week/league_pairs.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using testing_support::ClubPoints;
using testing_support::Gains;
using week_testing::RuleCareer;

namespace {

// A draw whose scaled value floor(r * 67) is k.
double DrawFor(int k) { return (k + 0.5) / 67.0; }

TEST(LeagueRound, PairedResultByStrengthsAndVenue)
{
    struct Case {
        double home, away;
        int k;  // floor(r * 67)
        int points;  // the home side's
    } cases[] = {
        // equal clubs: the home side draws from 23, wins from 36
        {60, 60, 0, 0},   {60, 60, 22, 0},  {60, 60, 23, 1}, {60, 60, 35, 1}, {60, 60, 36, 3}, {60, 60, 66, 3},
        {80, 60, 4, 0},   {80, 60, 5, 1},   {80, 60, 17, 1}, {80, 60, 18, 3},  // 20 points stronger: 18 steps
        {60, 100, 58, 0}, {60, 100, 59, 1}, {60, 100, 66, 1},                  // 40 weaker: never a win
        {120, 40, 0, 3},  {40, 120, 66, 0},                                    // far apart: always the same
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quindaro::PairedLeagueResult(c.home, c.away, DrawFor(c.k)), c.points)
            << c.home << " at home to " << c.away << ", k " << c.k;
    }
    // A draw that lands exactly on a step takes the better result.
    const struct {
        double home, away, r;
        int points;
    } onTheStep[] = {
        {60, 60, 36 / 67.0, 3},  // 36 + 4 home steps = 40: a win
        {60, 60, 23 / 67.0, 1},  // 23 + 4 = 27: a draw
        {100, 60, 0.0, 3},       // 4 + 40 x 0.9 = 40
    };
    for (const auto& c : onTheStep) {
        EXPECT_EQ(quindaro::PairedLeagueResult(c.home, c.away, c.r), c.points)
            << c.home << " at home to " << c.away << ", r " << c.r * 67 << " / 67";
    }
}

// Points a club of `strength` takes per round against clubs of `field`,
// half at home, half away, over the whole range of the draw.
double ExpectedPoints(double strength, double field)
{
    constexpr int kDraws = 6700;
    double points = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double r = (i + 0.5) / kDraws;
        points += quindaro::PairedLeagueResult(strength, field, r);
        const int home = quindaro::PairedLeagueResult(field, strength, r);
        points += home == 1 ? 1 : 3 - home;
    }
    return points / (2 * kDraws);
}

TEST(LeagueRound, StrongClubsWinAsOftenAsWhenEachDrewAlone)
{
    // Against a field of 60, about the leagues' average, when every club
    // drew its own week a club of 100 took 2.85 points a round and one of
    // 120 took 3; the paired draw keeps that. Weaker clubs take less than
    // they did: a round now gives out at most 3 points a match.
    constexpr double kField = 60;
    EXPECT_NEAR(ExpectedPoints(100, kField), 2.85, 0.1);
    EXPECT_NEAR(ExpectedPoints(120, kField), 3.0, 0.01);
    EXPECT_NEAR(ExpectedPoints(kField, kField), (3 * 27 + 13) / 67.0, 0.01);  // 27 wins and 13 draws in 67
    double weaker = 0;
    for (double s : {40, 60, 80, 100, 120}) {
        const double points = ExpectedPoints(s, kField);
        EXPECT_GT(points, weaker) << "strength " << s;
        weaker = points;
    }
}

// A ten-club league in which every computer match goes to the away side
// (equal strengths, draw 0), the own club against the club in season-order
// row 4.
struct Round {
    RuleCareer t{6, 0};
    testing_support::RulesRig& rig = t.rig;

    Round()
    {
        for (int k = 0; k <= t.last(); ++k) {
            rig.career.leagueTable->seasonOrder.strengths.at(k) = 0;
            rig.career.leagueTable->points.at(k) = k;
        }
        testing_support::SetOwnSide(t.rig.career, rig.career.leagueTable->seasonOrder.names.at(9));
        testing_support::SetOpponent(t.rig.career, rig.career.leagueTable->seasonOrder.names.at(4));
        testing_support::SetOpponentStrength(t.rig.career, "0");
        t.rig.career.week->matchday = 5;
        t.rig.career.week->kind = quindaro::MatchKind::League;
    }
    // Plays the round with `draws` scripted draws of 0.
    void play(int own, int other, int draws)
    {
        testing_support::SetScore(t.rig.career, own, other);
        for (int i = 0; i < draws; ++i) t.rig.random.push({0.0});
        quindaro::SimulateLeagueRound(rig.rules());
    }
    int points(int row) { return rig.career.leagueTable->points.at(row); }
};

TEST(LeagueRound, OwnMatchDecidesItsTwoClubs)
{
    struct Case {
        int kind, matchday, own, other;
        int ownPoints, otherPoints;  // gained by the own club (row 9) and the opponent (row 4)
    } cases[] = {
        {0, 5, 2, 1, 3, 0}, {0, 5, 10, 9, 3, 0},  // scores compare as numbers
        {0, 5, 1, 1, 1, 1}, {0, 5, 0, 2, 0, 3}, {0, 5, 0, 0, 1, 1},
        {0, 2, 2, 1, 3, 0}, {0, 8, 0, 0, 1, 1},  // the round had other opponents in mind
        {0, 0, 2, 0, 0, 0}, {0, 0, 0, 2, 0, 0},  // matchday 0: nothing played
        {1, 5, 2, 1, 0, 0}, {2, 5, 0, 3, 0, 0}, {3, 5, 4, 0, 0, 0},  // no league week
    };
    for (const Case& c : cases) {
        Round r;
        r.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        r.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        const auto before = ClubPoints(r.rig.career);
        const auto table = r.t.rig.career.leagueTable->tableClubs;
        const bool round = c.kind == 0 && c.matchday != 0;
        r.play(c.own, c.other, round ? 4 : 0);  // one draw for each of the other four matches
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", matchday " << c.matchday << ", " << c.own << ":"
                                        << c.other);
        EXPECT_EQ(r.points(9), 9 + c.ownPoints);
        EXPECT_EQ(r.points(4), 4 + c.otherPoints);
        const auto gained = Gains(before, ClubPoints(r.rig.career));
        if (round) {
            EXPECT_EQ(testing_support::UnbalancedRound(gained), "");
            // the other eight clubs played four matches, each won away
            long long others = 0;
            for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) others += gained[static_cast<std::size_t>(k)];
            EXPECT_EQ(others, 12);
        } else {
            for (long long points : gained) EXPECT_EQ(points, 0);
            EXPECT_EQ(r.t.rig.career.leagueTable->tableClubs, table);
        }
        EXPECT_EQ(r.t.rig.random.remaining(), 0u);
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
        {1, 0, 2, 1, "Copa UEFA", 1, 1, 1, "Copa UEFA"},  // a win at matchday 0 changes nothing
        {2, 5, 0, 1, "Copa UEFA", 1, 1, 0, "No clasificado"},
        {2, 5, 0, 1, "Liga de Campeones", 2, 1, 1, "Liga de Campeones"},  // the group decides later
        {2, 5, 0, 1, "Liga de Campeones", 3, 1, 1, "Liga de Campeones"},
        {2, 5, 0, 1, "Liga de Campeones", 4, 1, 0, "No clasificado"},
        {2, 5, 1, 1, "Copa UEFA", 4, 1, 1, "Copa UEFA"},
    };
    for (const Case& c : cases) {
        Round r;
        r.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        r.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        r.rig.career.cups->inCup = 1;
        r.rig.career.cups->inEurope = 1;
        r.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.rundeue);
        r.rig.career.runs->european = quindaro::EuropeanRunOf(c.wetin);
        r.play(c.own, c.other, 0);  // the league does not play: no draws
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.own << ":" << c.other << ", " << c.wetin
                                        << " round " << c.rundeue);
        EXPECT_EQ(r.rig.career.cups->inCup, c.gewp);
        EXPECT_EQ(r.rig.career.cups->inEurope, c.gewue);
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(r.rig.career.runs->european)), c.wetinAfter);
    }
}

TEST(LeagueRound, FirstWeekOfACareerPlaysNoRound)
{
    Round r;
    r.rig.career.cups->inCup = 1;
    testing_support::SetOpponentStrength(r.rig.career, "-");
    r.rig.career.week->kind = quindaro::MatchKind::Cup;
    testing_support::SetScore(r.rig.career, 0, 3);
    const auto before = r.t.rig.career.leagueTable->tableClubs;
    quindaro::SimulateLeagueRound(r.rig.rules());  // no draws scripted: none may be taken
    EXPECT_EQ(r.rig.career.cups->inCup, 1);
    EXPECT_EQ(r.points(9), 9);
    EXPECT_EQ(r.t.rig.career.leagueTable->tableClubs, before);
}

TEST(LeagueRound, TableByPointsLevelClubsInSeasonOrder)
{
    RuleCareer t(1, 0);  // twenty clubs
    auto& rig = t.rig;
    for (int k = 0; k <= t.last(); ++k) {
        rig.career.leagueTable->seasonOrder.strengths.at(k) = 50;
        rig.career.leagueTable->points.at(k) = k % 5;
    }
    for (int k : {11, 2, 7}) rig.career.leagueTable->points.at(k) = 30;
    // A match of clubs the league does not hold: the game plays all ten of
    // the round, every one a draw.
    testing_support::SetOwnSide(t.rig.career, "Nadie");
    testing_support::SetOpponent(t.rig.career, "Tampoco");
    testing_support::SetOpponentStrength(t.rig.career, "50");
    t.rig.career.week->matchday = 12;
    t.rig.career.week->kind = quindaro::MatchKind::League;
    testing_support::SetScore(t.rig.career, 0, 0);
    for (int i = 0; i < 10; ++i) t.rig.random.push({DrawFor(30)});
    quindaro::SimulateLeagueRound(rig.rules());
    EXPECT_EQ(t.rig.random.remaining(), 0u);

    ASSERT_EQ(static_cast<int>(rig.career.leagueTable->tableClubs.size()), 20);
    ASSERT_EQ(static_cast<int>(rig.career.leagueTable->tablePoints.size()), 20);
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(0), rig.career.leagueTable->seasonOrder.names.at(2));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(1), rig.career.leagueTable->seasonOrder.names.at(7));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(2), rig.career.leagueTable->seasonOrder.names.at(11));
    EXPECT_EQ(rig.career.leagueTable->tablePoints.at(2), 31);
    // then 5 points (rows 4, 9, 14, 19), 4 (rows 3, 8, ...), and last the
    // 1-point rows 0, 5, 10, 15
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(3), rig.career.leagueTable->seasonOrder.names.at(4));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(6), rig.career.leagueTable->seasonOrder.names.at(19));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(7), rig.career.leagueTable->seasonOrder.names.at(3));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(16), rig.career.leagueTable->seasonOrder.names.at(0));
    EXPECT_EQ(rig.career.leagueTable->tableClubs.at(17), rig.career.leagueTable->seasonOrder.names.at(5));
    EXPECT_EQ(rig.career.leagueTable->points.at(5), 1);
    EXPECT_EQ(rig.career.leagueTable->tablePoints.at(19), 1);
    const auto& points = rig.career.leagueTable->tablePoints;
    for (std::size_t i = 1; i < 20; ++i) EXPECT_GE(points.at(i - 1), points.at(i));
}

TEST(LeagueRound, TablePlacesEveryClubWhateverItsPoints)
{
    // Points far above and below any season's, as an edited save can hold:
    // every club still stands in the table, most points first.
    struct Case {
        const char* name;
        std::vector<int> points;  // by season-order row, before the round
    } cases[] = {
        {"above 120", {200, 121, 0, 5, 119, 500, 3, 2, 1, 4}},
        {"below -180", {-181, -300, 0, 5, -179, 7, 3, 2, 1, -1000}},
        {"both ends and the 16-bit edges", {32000, -32000, 150, -200, 0, 121, -181, 9, 8, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round r;
        auto& table = *r.rig.career.leagueTable;
        for (std::size_t k = 0; k <= static_cast<std::size_t>(r.t.last()); ++k) {
            table.points.at(k) = c.points[k];
        }
        r.play(1, 1, 4);
        ASSERT_EQ(static_cast<int>(table.tableClubs.size()), 10);
        ASSERT_EQ(static_cast<int>(table.tablePoints.size()), 10);
        std::vector<std::string> names = table.tableClubs;
        std::vector<std::string> clubs = table.seasonOrder.names;
        std::sort(names.begin(), names.end());
        std::sort(clubs.begin(), clubs.end());
        EXPECT_EQ(names, clubs);
        for (int i = 0; i < 10; ++i) {
            // each row shows its club's own points
            const std::string& club = table.tableClubs.at(i);
            int row = 0;
            while (table.seasonOrder.names.at(row) != club) ++row;
            EXPECT_EQ(table.tablePoints.at(i), table.points.at(row)) << club;
            if (i > 0) {
                EXPECT_GE(table.tablePoints.at(i - 1), table.tablePoints.at(i));
            }
        }
    }
}

TEST(LeaguePairs, NothingBeforeTheFirstMatchdayOrAroundABadRow)
{
    EXPECT_TRUE(quindaro::LeagueRoundPairs(20, 3, 0).empty());
    EXPECT_TRUE(quindaro::LeagueRoundPairs(20, 20, 1).empty());
    EXPECT_TRUE(quindaro::LeagueRoundPairs(20, -1, 1).empty());
    EXPECT_TRUE(quindaro::LeagueRoundPairs(1, 0, 1).empty());
    // an odd number of clubs rests one club a matchday: over nine matchdays
    // each club rests once and meets every other once
    std::map<std::pair<int, int>, int> met;
    for (int matchday = 1; matchday <= 9; ++matchday) {
        const auto pairs = quindaro::LeagueRoundPairs(9, 0, matchday);
        ASSERT_EQ(pairs.size(), 4u);
        for (const auto& p : pairs) ++met[{std::min(p.home, p.away), std::max(p.home, p.away)}];
    }
    EXPECT_EQ(met.size(), 36u);
    for (const auto& [clubs, times] : met) EXPECT_EQ(times, 1) << clubs.first << " and " << clubs.second;
}

}  // namespace
