// A saved career at its season's last matchday: the season ends with the
// next press and the career plays on into the next season.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <filesystem>
#include <string>
#include <vector>

#include "state/league.h"
#include "state/news.h"
#include "state/record.h"
#include "support/match_parts.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"
#include "season/season_break_screen.h"

namespace {

// The fixture of `r` with its matchday line at the season's last matchday.
std::filesystem::path AtLastMatchday(savegame_test::FreeRig& rig, const savegame_test::LastMatchday& r)
{
    return savegame_test::Changed(rig.dir() / "last.kvq", r.fixture,
                                  savegame_test::AtLastMatchday(r));
}

TEST(SeasonEnd, ASaveAtTheLastMatchdayPlaysIntoTheNextSeason)
{
    savegame_test::FreeRig rig;
    for (const auto& r : savegame_test::kLastMatchdays) {
        SCOPED_TRACE(r.fixture);
        const auto file = AtLastMatchday(rig, r);
        // the season's end and two weeks of the next
        const auto played = savegame_test::PlayOn(file, 5, 3, true, 6000);
        EXPECT_EQ(played.fault, "");
        EXPECT_FALSE(played.careerEnded);
        EXPECT_EQ(played.seasonEnds, 1);
        EXPECT_EQ(played.season, played.loadedSeason + 1);
        EXPECT_GE(played.matchday, 1);
        EXPECT_LT(played.matchday, 5);
    }
}

// The press after such a load ends the season with the table that was
// loaded: its league has no round left to play.
TEST(SeasonEnd, TheLoadedTableIsTheFinalTable)
{
    savegame_test::FreeRig rig;
    for (const auto& r : savegame_test::kLastMatchdays) {
        SCOPED_TRACE(r.fixture);
        const auto file = AtLastMatchday(rig, r);
        reliability::SoakPlayer player(5, 6, 0);
        auto& g = player.g();
        ASSERT_TRUE(player.loadGame(file));
        const auto clubs = g.career.leagueTable->tableClubs;
        std::vector<std::string> points;  // as the final table shows them
        for (const int p : g.career.leagueTable->tablePoints) points.push_back(platform::numText(p));
        ASSERT_EQ(static_cast<int>(clubs.size()), r.clubs);
        ASSERT_NE(points, std::vector<std::string>(points.size(), "0"));
        bool ended = false;
        player.onSeasonEnd = [&] {
            if (ended) return;
            ended = true;
            EXPECT_EQ(g.seasonBreakScreen->finalTableClubs.items(), clubs);
            EXPECT_EQ(g.seasonBreakScreen->finalTablePoints.items(), points);
        };
        EXPECT_TRUE(player.playUntil([&] { return ended; }, 2000));
    }
}

// The games of the season and of the career, every kind of match.
std::vector<std::string> GamesCounted(quindaro::Game& g)
{
    std::vector<std::string> games;
    for (const auto* counters : {&g.career.record->games, &g.career.record->careerGames}) {
        for (const int n : *counters) games.push_back(std::to_string(n));
    }
    return games;
}

// Such a save leaves no match to play: the week's press offers none, and
// the press after it ends the season without a game added.
TEST(SeasonEnd, TheWeekAfterTheLoadHasNoMatch)
{
    for (const auto& r : savegame_test::kLastMatchdays) {
        SCOPED_TRACE(r.fixture);
        savegame_test::FreeRig rig;
        rig.load(AtLastMatchday(rig, r));
        ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida");
        auto& g = rig.g();
        testing_support::MatchParts match{g};
        const auto games = GamesCounted(g);
        testing_support::PlantTrainingOpen(g, false);  // the week's training done
        testing_support::NavIcon(*g.mainWindow, 8).click();
        ASSERT_TRUE(match.isVisible());
        EXPECT_FALSE(match.start.visible());
        EXPECT_TRUE(match.Command1.visible());
        EXPECT_EQ(GamesCounted(g), games);
        const auto goals = g.career.record->scorerGoals;
        match.Command1.click();
        // no report of a match, no league goals scored
        EXPECT_EQ(g.career.news->lead2, "");
        EXPECT_EQ(g.career.record->scorerGoals, goals);
        EXPECT_TRUE(g.seasonBreakScreen->isVisible());
        EXPECT_NE(g.seasonBreakScreen->Command1.caption(), "Empezar la segunda vuelta");
        EXPECT_EQ(GamesCounted(g), games);
    }
}

}  // namespace
