// The rest of the league's week: the clubs meet in pairs, each pair's
// result drawn from both strengths and the home side, the own match by its
// score, the cup and European exits, and the table in points order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "career/fixture_list_screen.h"
#include "career/season_words.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "state/season_runs.h"
#include "support/match_parts.h"
#include "support/league_balance.h"
#include "support/source_paths.h"
#include "week/league_pairs.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"
#include "support/match_sheet.h"

using testing_support::ClubPoints;
using testing_support::Gains;
using week_testing::Career;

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
    Career t{6, 0};
    quindaro::Game& g = t.g;
    testing_support::MatchParts m = t.match();

    Round()
    {
        for (int k = 0; k <= t.last(); ++k) {
            g.career.leagueTable->seasonOrder.strengths.at(k) = 0;
            g.career.leagueTable->points.at(k) = k;
        }
        testing_support::SetOwnSide(t.g, g.career.leagueTable->seasonOrder.names.at(9));
        testing_support::SetOpponent(t.g, g.career.leagueTable->seasonOrder.names.at(4));
        testing_support::SetOpponentStrength(t.g, "0");
        t.g.career.week->matchday = 5;
        t.g.career.week->kind = quindaro::MatchKind::League;
    }
    // Plays the round with `draws` scripted draws of 0.
    void play(int own, int other, int draws)
    {
        testing_support::SetScore(t.g, own, other);
        for (int i = 0; i < draws; ++i) t.rig.platform.random.push({0.0});
        quindaro::SimulateLeagueRound(g.rules());
    }
    int points(int row) { return g.career.leagueTable->points.at(row); }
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
        r.g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        r.g.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        const auto before = ClubPoints(r.g);
        const auto table = r.t.g.career.leagueTable->tableClubs;
        const bool round = c.kind == 0 && c.matchday != 0;
        r.play(c.own, c.other, round ? 4 : 0);  // one draw for each of the other four matches
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", matchday " << c.matchday << ", " << c.own << ":"
                                        << c.other);
        EXPECT_EQ(r.points(9), 9 + c.ownPoints);
        EXPECT_EQ(r.points(4), 4 + c.otherPoints);
        const auto gained = Gains(before, ClubPoints(r.g));
        if (round) {
            EXPECT_EQ(testing_support::UnbalancedRound(gained), "");
            // the other eight clubs played four matches, each won away
            long long others = 0;
            for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) others += gained[static_cast<std::size_t>(k)];
            EXPECT_EQ(others, 12);
        } else {
            for (long long points : gained) EXPECT_EQ(points, 0);
            EXPECT_EQ(r.t.g.career.leagueTable->tableClubs, table);
        }
        EXPECT_EQ(r.t.rig.platform.random.remaining(), 0u);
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
        r.g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        r.g.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        r.g.career.cups->inCup = 1;
        r.g.career.cups->inEurope = 1;
        r.g.career.cups->europeanRound = static_cast<std::int16_t>(c.rundeue);
        r.g.career.runs->european = quindaro::EuropeanRunOf(c.wetin);
        r.play(c.own, c.other, 0);  // the league does not play: no draws
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.own << ":" << c.other << ", " << c.wetin
                                        << " round " << c.rundeue);
        EXPECT_EQ(r.g.career.cups->inCup, c.gewp);
        EXPECT_EQ(r.g.career.cups->inEurope, c.gewue);
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(r.g.career.runs->european)), c.wetinAfter);
    }
}

TEST(LeagueRound, FirstWeekOfACareerPlaysNoRound)
{
    Round r;
    r.g.career.cups->inCup = 1;
    testing_support::SetOpponentStrength(r.g, "-");
    r.g.career.week->kind = quindaro::MatchKind::Cup;
    testing_support::SetScore(r.g, 0, 3);
    const auto before = r.t.g.career.leagueTable->tableClubs;
    quindaro::SimulateLeagueRound(r.g.rules());  // no draws scripted: none may be taken
    EXPECT_EQ(r.g.career.cups->inCup, 1);
    EXPECT_EQ(r.points(9), 9);
    EXPECT_EQ(r.t.g.career.leagueTable->tableClubs, before);
}

TEST(LeagueRound, TableByPointsLevelClubsInSeasonOrder)
{
    Career t(1, 0);  // twenty clubs
    auto& g = t.g;
    for (int k = 0; k <= t.last(); ++k) {
        g.career.leagueTable->seasonOrder.strengths.at(k) = 50;
        g.career.leagueTable->points.at(k) = k % 5;
    }
    for (int k : {11, 2, 7}) g.career.leagueTable->points.at(k) = 30;
    // A match of clubs the league does not hold: the game plays all ten of
    // the round, every one a draw.
    testing_support::SetOwnSide(t.g, "Nadie");
    testing_support::SetOpponent(t.g, "Tampoco");
    testing_support::SetOpponentStrength(t.g, "50");
    t.g.career.week->matchday = 12;
    t.g.career.week->kind = quindaro::MatchKind::League;
    testing_support::SetScore(t.g, 0, 0);
    for (int i = 0; i < 10; ++i) t.rig.platform.random.push({DrawFor(30)});
    quindaro::SimulateLeagueRound(g.rules());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);

    ASSERT_EQ(static_cast<int>(g.career.leagueTable->tableClubs.size()), 20);
    ASSERT_EQ(static_cast<int>(g.career.leagueTable->tablePoints.size()), 20);
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(0), g.career.leagueTable->seasonOrder.names.at(2));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(1), g.career.leagueTable->seasonOrder.names.at(7));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(2), g.career.leagueTable->seasonOrder.names.at(11));
    EXPECT_EQ(g.career.leagueTable->tablePoints.at(2), 31);
    // then 5 points (rows 4, 9, 14, 19), 4 (rows 3, 8, ...), and last the
    // 1-point rows 0, 5, 10, 15
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(3), g.career.leagueTable->seasonOrder.names.at(4));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(6), g.career.leagueTable->seasonOrder.names.at(19));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(7), g.career.leagueTable->seasonOrder.names.at(3));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(16), g.career.leagueTable->seasonOrder.names.at(0));
    EXPECT_EQ(g.career.leagueTable->tableClubs.at(17), g.career.leagueTable->seasonOrder.names.at(5));
    EXPECT_EQ(g.career.leagueTable->points.at(5), 1);
    EXPECT_EQ(g.career.leagueTable->tablePoints.at(19), 1);
    const auto& points = g.career.leagueTable->tablePoints;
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
        auto& table = *r.g.career.leagueTable;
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

// A whole season of the league's rounds, the own matches as the fixture
// list names them.
struct SeasonCase {
    const char* name;
    int country;  // league flag
    int club;     // place in the club choice
    int clubs;
    int turns;    // how often each pair meets
};
void PrintTo(const SeasonCase& c, std::ostream* out) { *out << c.name; }

const SeasonCase kSeasons[] = {
    {"Austria10FirstClub", 6, 0, 10, 4},
    {"Austria10MiddleClub", 6, 6, 10, 4},  // season-order row 3
    {"Austria10LastClub", 6, 9, 10, 4},    // season-order row 0
    {"Alemania18", 0, 12, 18, 2},
    {"Inglaterra20", 1, 4, 20, 2},
    {"Inglaterra20LastClub", 1, 19, 20, 2},
};

class LeagueSeason : public testing::TestWithParam<SeasonCase> {};

TEST_P(LeagueSeason, EveryRoundPairsAllClubs)
{
    const SeasonCase& c = GetParam();
    Career t(c.country, c.club);
    auto& g = t.g;
    ASSERT_EQ(t.last() + 1, c.clubs);
    const int own = t.ownRow();
    ASSERT_EQ(g.career.leagueTable->seasonOrder.names.at(own), g.career.profile->club);
    g.fixtureListScreen->Form_Activate();  // the fixture list, as the news page builds it
    auto& fixtures = g.fixtureListScreen.object();

    const int matchdays = c.turns * (c.clubs - 1);
    std::map<std::pair<int, int>, int> homeGames;  // by home row and away row
    int decidedMatches = 0, drawnMatches = 0;
    for (int matchday = 1; matchday <= matchdays; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        // the fixture list's match of the day
        std::string opponent;
        for (int i = 0; i < quindaro::FixtureListScreen::kSlots; ++i) {
            if (fixtures.matchdayNumbers[i].visible() && fixtures.matchdayNumbers[i].caption() == std::to_string(matchday)) {
                opponent = fixtures.opponents[i].caption();
            }
        }
        const auto venue = quindaro::FixtureVenue(g.career, matchday);
        ASSERT_TRUE(venue.has_value());
        const bool ownAtHome = *venue == quindaro::Venue::Home;

        // the own match ends 1:0, 0:0 or 0:2 (3, 1 or 0 points); the other
        // matches spread over the draw
        const int score[3][3] = {{1, 0, 3}, {0, 0, 1}, {0, 2, 0}};
        testing_support::SetOwnSide(t.g, g.career.leagueTable->seasonOrder.names.at(own));
        testing_support::SetOpponent(t.g, opponent);
        testing_support::SetOpponentStrength(t.g, "50");
        testing_support::SetScore(t.g, score[matchday % 3][0], score[matchday % 3][1]);
        t.g.career.week->kind = quindaro::MatchKind::League;
        t.g.career.week->matchday = static_cast<std::int16_t>(matchday);
        for (int i = 0; i < c.clubs / 2 - 1; ++i) {
            t.rig.platform.random.push({std::fmod(0.37 * (matchday + i) + 0.11 * i, 1.0)});
        }
        const auto before = ClubPoints(g);
        quindaro::SimulateLeagueRound(g.rules());
        ASSERT_EQ(t.rig.platform.random.remaining(), 0u);
        const auto gained = Gains(before, ClubPoints(g));

        const auto pairs = quindaro::LeagueRoundPairs(c.clubs, own, matchday);
        ASSERT_EQ(static_cast<int>(pairs.size()), c.clubs / 2);
        EXPECT_EQ(testing_support::UnpairedRound(gained, pairs), "");
        EXPECT_EQ(testing_support::UnbalancedRound(gained), "");
        int decided = 0;
        long long sum = 0;
        for (const auto& p : pairs) {
            decided += gained[static_cast<std::size_t>(p.home)] != 1;
            sum += gained[static_cast<std::size_t>(p.home)] + gained[static_cast<std::size_t>(p.away)];
            ++homeGames[{p.home, p.away}];
            if (p.home == own || p.away == own) {
                const int other = p.home == own ? p.away : p.home;
                EXPECT_EQ(g.career.leagueTable->seasonOrder.names.at(other), opponent);
                EXPECT_EQ(p.home == own, ownAtHome);
            }
        }
        EXPECT_EQ(sum, 3 * decided + 2 * (c.clubs / 2 - decided));
        decidedMatches += decided;
        drawnMatches += c.clubs / 2 - decided;
        const long long ownGain = gained[static_cast<std::size_t>(own)];
        EXPECT_EQ(ownGain, score[matchday % 3][2]);
        for (long long points : ClubPoints(g)) EXPECT_LE(points, 3LL * matchday);
    }

    // every pair met `turns` times, as often at the one club as at the other
    for (int a = 0; a < c.clubs; ++a) {
        for (int b = a + 1; b < c.clubs; ++b) {
            EXPECT_EQ((homeGames[{a, b}]), c.turns / 2) << "rows " << a << " and " << b;
            EXPECT_EQ((homeGames[{b, a}]), c.turns / 2) << "rows " << b << " and " << a;
        }
    }
    // the draws gave a real mix of results
    EXPECT_GT(decidedMatches, 0);
    EXPECT_GT(drawnMatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Leagues, LeagueSeason, testing::ValuesIn(kSeasons),
                         [](const auto& info) { return std::string(info.param.name); });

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

// A game saved while every club still drew its week alone: matchday 5 of
// a twenty-club league whose four rounds gave out more points than matches
// can. It loads and plays on in pairs.
TEST(LeagueRound, AGameSavedBeforeThePairsPlaysOnInPairs)
{
    Career t(1, 4);
    auto& g = t.g;
    t.rig.platform.fileDialog.answers.push_back(std::filesystem::path(testing_support::FixturesDir()) / "saves" /
                                                "clubs20-unpaired-round4.kvq");
    testing_support::ClickLoad(g);
    ASSERT_EQ(t.rig.messages.back().title, "Cargar partida");
    ASSERT_EQ(t.g.career.week->matchday, 5);
    ASSERT_EQ(t.last(), 19);
    long long loaded = 0;
    for (long long points : ClubPoints(g)) loaded += points;
    EXPECT_GT(loaded, 4 * 10 * 3);  // more than four rounds of ten matches can give

    for (int matchday = 5; matchday <= 6; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        const auto before = ClubPoints(g);
        t.playWeek();
        ASSERT_EQ(t.g.career.week->matchday, matchday);
        t.finishWeek(matchday == 5 ? 2 : 1, 1, {0.2, 0.5, 0.8, 0.35, 0.65, 0.95, 0.1, 0.45, 0.7});
        const auto gained = Gains(before, ClubPoints(g));
        const auto pairs = quindaro::LeagueRoundPairs(20, t.ownRow(), matchday);
        EXPECT_EQ(testing_support::UnpairedRound(gained, pairs), "");
        EXPECT_EQ(gained[static_cast<std::size_t>(t.ownRow())], matchday == 5 ? 3 : 1);
    }
    EXPECT_EQ(t.g.career.week->matchday, 7);
}

}  // namespace
