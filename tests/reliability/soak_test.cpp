// Three whole seasons of a sensible player in a league of 10, 18 and 20
// clubs, with a real generator: what a player would notice stays right,
// and the career saved at each season start loads and saves the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/text.h"
#include "support/soak_player.h"

namespace {

struct League {
    int country;  // the league flag's index
    int clubs;
    // A generator seed under which the strongest club's career lasts three
    // seasons: a relegation or an unhappy board would end it earlier.
    std::uint64_t seed;
};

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
    ASSERT_EQ(g.ver.lastTeamIndex + 1, league.clubs);
    int weeks = 0;
    player.onWeekEnd = [&] {
        ++weeks;
        // the career score on its page is the sum of its parts
        player.visitScorePage();
        if (g.stage().zOrder().back() != &g.Form6.object()) return;
        auto& score = *g.Form6;
        const platform::Label* parts[] = {&score.scfr,    &score.scki,    &score.scve,     &score.scbu[0], &score.scbu[1],
                                          &score.scbu[2], &score.scbu[3], &score.wm[0],    &score.euro[0], &score.champ[0],
                                          &score.uefa[0], &score.meis[0], &score.pok[0],   &score.konig[0], &score.fuja[0]};
        long long sum = 0;
        for (const auto* part : parts) sum += platform::roundHalfEven(platform::val(part->caption()));
        EXPECT_EQ(platform::val(score.score.caption()), static_cast<double>(sum)) << "week " << weeks;
    };
    // Each club's points in season order, as the weekly cycle keeps them.
    auto clubPoints = [&] {
        std::map<std::string, long long> points;
        const auto& store = *g.Form3;
        for (int k = 0; k <= g.ver.lastTeamIndex; ++k) {
            points[store.List3.list(k)] = platform::floorInt(platform::val(store.punkte.list(k)));
        }
        return points;
    };
    std::map<std::string, long long> lastWeek;
    int lastMatchday = 0;
    player.onLeagueWeek = [&] {
        // every club played the matchday: a win, a draw or a defeat
        const auto now = clubPoints();
        const int matchday = g.Form2->Spieltag;
        if (matchday == lastMatchday + 1 && lastWeek.size() == now.size()) {
            for (const auto& [club, points] : now) {
                const long long gained = points - lastWeek[club];
                EXPECT_TRUE(gained == 0 || gained == 1 || gained == 3)
                    << club << " gained " << gained << " on matchday " << matchday;
            }
        }
        lastWeek = now;
        lastMatchday = matchday;
    };
    int seasonEnds = 0;
    player.onSeasonEnd = [&] {
        ++seasonEnds;
        // the final table shows the clubs' points, all of them
        const auto points = clubPoints();
        const auto& names = g.saison->tabver;
        const auto& table = g.saison->punkteso;
        ASSERT_EQ(table.listCount(), g.ver.lastTeamIndex + 1);
        ASSERT_EQ(names.listCount(), g.ver.lastTeamIndex + 1);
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
                                       << g.Form6->endb.caption() << "\nchoose another seed";
    EXPECT_TRUE(done) << "stuck on " << g.stage().zOrder().back()->name() << " after " << player.steps()
                      << " actions\n"
                      << player.lastActions();
    EXPECT_GE(player.season(), 4);
    EXPECT_EQ(seasonEnds, 3);
    EXPECT_EQ(reloads, 3);
    std::printf("%d clubs: %d weeks, %ld actions, slowest %ld us (%s)\n", league.clubs, weeks, player.steps(),
                player.slowestStepMicros(), player.slowestStep().c_str());
}

INSTANTIATE_TEST_SUITE_P(Leagues, Soak, testing::Values(League{6, 10, 10}, League{0, 18, 10}, League{1, 20, 10}),
                         [](const auto& info) { return std::to_string(info.param.clubs) + "Clubs"; });

}  // namespace
