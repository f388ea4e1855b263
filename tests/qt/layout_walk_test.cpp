// Every screen state the game's own tests reach, drawn by the real host and
// looked at as a player would: captions whole, controls seen and
// clickable, text readable, nothing past its panel or the stage. The game
// runs on the test host; the Qt host only draws it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "chance/chance_fixture.h"
#include "platform/qt/qt_host.h"
#include "qt/layout_check.h"
#include "qt/layout_walk.h"
#include "support/soak_player.h"

namespace {

using layout_walk::Walk;

// A season end and the next season's start in leagues of 10, 18 and 20
// clubs, looked at before every action of the player.
struct League {
    int country;
    int clubs;
    std::uint64_t seed;
};

class SoakLayout : public testing::TestWithParam<League> {};

TEST_P(SoakLayout, EveryActionOfASeasonTurn)
{
    const League league = GetParam();
    Walk walk;
    reliability::SoakPlayer player(league.seed, league.country, -1);
    auto& g = player.g();
    ASSERT_EQ(g.ver.lastTeamIndex + 1, league.clubs);
    auto drawn = walk.draw(g.stage());
    player.onAction = [&](const std::string& action) {
        walk.look(*drawn, std::to_string(league.clubs) + " clubs, season " + std::to_string(player.season()) +
                              ", before \"" + action + "\"");
    };
    bool started = false;
    player.onSeasonStart = [&] { started = true; };
    EXPECT_TRUE(player.playUntil([&] { return started; }, 60000)) << player.lastActions();
    walk.look(*drawn, std::to_string(league.clubs) + " clubs, the new season");
    walk.expectClean();
}

INSTANTIATE_TEST_SUITE_P(Leagues, SoakLayout,
                         testing::Values(League{6, 10, 10}, League{0, 18, 10}, League{1, 20, 10}),
                         [](const auto& info) { return std::to_string(info.param.clubs) + "Clubs"; });

// Every situation of a chance, each answer of its pair (the chip and the
// normal shot of a goal kick), then a shot and its outcome.
TEST(ChanceLayout, EverySituationAndAnswer)
{
    using namespace chance_testing;
    Walk walk;
    for (int row = 0; row <= 22; ++row) {
        for (int answer : {0, 1}) {
            Chance t;
            t.rig.platform.random.cycleAfterScript = true;
            auto drawn = walk.draw(t.g.stage());
            const std::string where = "chance row " + std::to_string(row) + ", answer " + std::to_string(answer);
            t.open(row);
            walk.look(*drawn, where);
            auto& cs = t.cs;
            bool answered = false;
            for (auto* pair : {&cs.los, &cs.konter, &cs.fall, &cs.fallfl, &cs.losab, &cs.losfo, &cs.torw}) {
                if (!answered && (*pair)[answer].visible()) {
                    (*pair)[answer].click();
                    answered = true;
                }
            }
            if (cs.Option1[answer].visible()) {
                cs.Option1[answer].setValue(true);
                answered = true;
            }
            if (cs.Check1.visible() && answer == 1) cs.Check1.setValue(1);
            if (cs.Check2.visible() && answer == 1) cs.Check2.setValue(1);
            walk.look(*drawn, where + ", answered");
            if (cs.Image16[5].visible() && cs.Image16[5].enabled()) {
                t.shoot(answer == 0 ? 5 : 0, 0.25, {answer == 0 ? 0.9 : 0.1});
                walk.look(*drawn, where + ", shot");
            }
        }
    }
    walk.expectClean();
}

}  // namespace
