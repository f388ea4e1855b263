// Three whole seasons of a sensible player in a league of 10, 18 and 20
// clubs, with a real generator: what a player would notice stays right,
// and the career saved at each season start loads and saves the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/text.h"
#include "season/career_end.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/score.h"
#include "state/world.h"
#include "support/case_names.h"
#include "support/league_balance.h"
#include "support/soak_player.h"
#include "training/career_score_screen.h"
#include "week/league_pairs.h"

namespace {

struct League {
    int country;  // the league flag's index
    int clubs;
    // A generator seed under which the strongest club's career lasts three
    // seasons: a relegation or an unhappy board would end it earlier.
    std::uint64_t seed;
};
std::string Named(const League& l) { return testing_support::LeagueCaseName(l.country, l.clubs, l.seed); }
void PrintTo(const League& l, std::ostream* out) { *out << Named(l); }

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Soak : public testing::TestWithParam<League> {};

TEST_P(Soak, ThreeSeasons)
{
    const League league = GetParam();
    reliability::SoakPlayer player(league.seed, league.country, -1);
    auto& g = player.g();
    ASSERT_EQ(g.career.world->lastClubRow + 1, league.clubs);
    int weeks = 0;
    player.onWeekEnd = [&] {
        ++weeks;
        // the career score on its page is the sum of its parts
        player.visitScorePage();
        if (g.stage().zOrder().back() != &g.careerScoreScreen.object()) return;
        auto& score = *g.careerScoreScreen;
        const platform::Label* parts[] = {&score.wifeScore,    &score.childrenScore,    &score.fortuneScore,     &score.goalScores[0], &score.goalScores[1],
                                          &score.goalScores[2], &score.goalScores[3], &score.worldCupTitles[0],    &score.continentalTitles[0], &score.championsLeagueTitles[0],
                                          &score.uefaCupTitles[0], &score.leagueTitles[0], &score.cupTitles[0],   &score.topScorerTitles[0], &score.playerOfTheYearTitles[0]};
        long long sum = 0;
        for (const auto* part : parts) sum += platform::roundHalfEven(platform::val(part->caption()));
        EXPECT_EQ(platform::val(score.score.caption()), static_cast<double>(sum)) << "week " << weeks;
    };
    // Each club's points by name, as the weekly cycle keeps them.
    auto clubPoints = [&] {
        std::map<std::string, long long> points;
        const auto inOrder = testing_support::ClubPoints(g.career);
        const auto& season = g.career.leagueTable->seasonOrder.names;
        for (std::size_t k = 0; k < inOrder.size(); ++k) points[season.at(k)] = inOrder[k];
        return points;
    };
    // Every league round pairs all clubs: each club's points move by one
    // match's result, the two clubs of a match take 3 and 0 or 1 and 1, and
    // every club has played as many matches as the league has rounds.
    std::vector<long long> lastWeek;
    std::vector<std::string> lastOrder;
    std::vector<int> games;
    int lastMatchday = 0;
    player.onLeagueWeek = [&] {
        const auto now = testing_support::ClubPoints(g.career);
        const auto order = g.career.leagueTable->seasonOrder.names;
        const int matchday = g.career.week->matchday;
        if (order != lastOrder || matchday <= 1) games.assign(now.size(), 0);  // a new season or another league
        if (matchday == lastMatchday + 1 && matchday >= 2 && order == lastOrder && now.size() == lastWeek.size()) {
            const int round = matchday - 1;
            const int own = g.career.world->lastClubRow - g.career.league->clubRow;
            const auto pairs = quindaro::LeagueRoundPairs(static_cast<int>(now.size()), own, round);
            EXPECT_EQ(testing_support::UnpairedRound(testing_support::Gains(lastWeek, now), pairs), "")
                << "matchday " << round << ", season " << player.season();
            for (const auto& p : pairs) {
                ++games[static_cast<std::size_t>(p.home)];
                ++games[static_cast<std::size_t>(p.away)];
            }
            for (std::size_t k = 0; k < games.size(); ++k) {
                EXPECT_EQ(games[k], round) << order[k] << " on matchday " << round << ", season " << player.season();
            }
        }
        lastWeek = now;
        lastOrder = order;
        lastMatchday = matchday;
    };
    int seasonEnds = 0;
    player.onSeasonEnd = [&] {
        ++seasonEnds;
        // the final table shows the clubs' points, all of them
        const auto points = clubPoints();
        const auto& names = g.seasonBreakScreen->finalTableClubs;
        const auto& table = g.seasonBreakScreen->finalTablePoints;
        ASSERT_EQ(table.listCount(), g.career.world->lastClubRow + 1);
        ASSERT_EQ(names.listCount(), g.career.world->lastClubRow + 1);
        for (int k = 0; k < table.listCount(); ++k) {
            EXPECT_EQ(platform::floorInt(platform::val(table.list(k))), points.at(names.list(k)))
                << names.list(k) << ", season end " << seasonEnds;
            if (k > 0) {
                EXPECT_LE(platform::val(table.list(k)), platform::val(table.list(k - 1))) << "table order";
            }
        }
    };
    // saved and loaded at each season start: the reloaded career saves the
    // same bytes
    int reloads = 0;
    player.onSeasonStart = [&] {
        ++reloads;
        const auto dir = player.platform().userDir.path();
        const auto first = dir / ("season" + std::to_string(reloads) + ".kvq");
        const auto second = dir / ("season" + std::to_string(reloads) + "-again.kvq");
        ASSERT_TRUE(player.saveAndReload(first, second)) << player.lastActions();
        EXPECT_EQ(ReadAll(first), ReadAll(second)) << "season start " << reloads;
    };
    // three season ends, and the fourth season started
    const bool done = player.playUntil([&] { return reloads == 3; }, 200000);
    ASSERT_FALSE(player.careerEnded()) << "the career ended in season " << player.season() << ": "
                                       << g.career.score->endMessage << "\nchoose another seed";
    EXPECT_TRUE(done) << "stuck on " << g.stage().zOrder().back()->name() << " after " << player.steps()
                      << " actions\n"
                      << player.lastActions();
    EXPECT_GE(player.season(), 4);
    EXPECT_EQ(seasonEnds, 3);
    EXPECT_EQ(reloads, 3);
    std::printf("%d clubs: %d weeks, %ld actions, slowest %ld us (%s)\n", league.clubs, weeks, player.steps(),
                player.slowestStepMicros(), player.slowestStep().c_str());
}

INSTANTIATE_TEST_SUITE_P(Leagues, Soak, testing::Values(League{6, 10, 12}, League{0, 18, 12}, League{1, 20, 12}),
                         [](const auto& info) { return Named(info.param); });

}  // namespace

namespace {

// The handler timings play on through a career that ends: the sensible
// player follows the score page's link and sets up the same career anew.
TEST(SoakPlayer, StartsANewCareerWhenOneEnds)
{
    reliability::SoakPlayer player(3, 6, -1);
    auto& g = player.g();
    player.startOverWhenCareerEnds();
    ASSERT_TRUE(player.playUntil([&] { return g.career.week->matchday >= 3; }, 5000)) << player.lastActions();
    g.stage().dispatch([&] {
        quindaro::MarkCareerEnd(g.career, quindaro::kRetirementEndMessage);
        quindaro::ShowCareerEnd(g);
    });
    ASSERT_TRUE(player.careerEnded());
    int weeksAnew = 0;
    player.onLeagueWeek = [&] { weeksAnew += player.careersStartedOver(); };
    const bool played = player.playUntil([&] { return weeksAnew >= 2; }, 5000);
    EXPECT_TRUE(played) << player.lastActions();
    EXPECT_FALSE(player.careerEnded());
    EXPECT_EQ(player.season(), 1);
    EXPECT_EQ(g.career.world->lastClubRow, 9);  // the ten-club league again
}

}  // namespace
