// The saved games under tests/fixtures/saves: careers of 10, 18 and 20
// clubs played by the soak player into their season, and the two older
// generations cut from the 18-club file. Each loads and re-saves byte for
// byte, and its next week plays like any week after a save made in play.
// QUINDARO_WRITE_SAVES=1 writes them anew from their careers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "support/match_parts.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "support/soak_player.h"
#include "support/source_paths.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;

const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

struct Fixture {
    const char* file;
    int country;  // set-up flag of the league
    const char* name;
    int clubs;
    std::uint64_t seed;
    int season;    // saved in this season
    int matchday;  // after this league matchday
};
constexpr Fixture kFixtures[] = {
    {"clubs10.kvq", 6, "Otto Brückner", 10, 10, 1, 3},
    {"clubs18.kvq", 0, "Nicolás", 18, 18, 2, 5},
    {"clubs20.kvq", 1, "Jim", 20, 20, 1, 4},
};

std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

// The career played until its matchday, in the week after it.
bool PlayedTo(reliability::SoakPlayer& player, const Fixture& f)
{
    auto& g = player.g();
    return player.playUntil(
        [&] { return player.season() >= f.season && g.career.week->matchday >= f.matchday; }, 200000);
}

TEST(SavedGameFixtures, WrittenFromTheirCareers)
{
    if (!std::getenv("QUINDARO_WRITE_SAVES")) GTEST_SKIP() << "only when writing the fixtures";
    std::filesystem::create_directories(kSaves);
    for (const auto& f : kFixtures) {
        SCOPED_TRACE(f.file);
        reliability::SoakPlayer player(f.seed, f.country, 0, f.name);
        ASSERT_TRUE(PlayedTo(player, f)) << player.lastActions();
        ASSERT_TRUE(player.saveAndReload(kSaves / f.file, player.platform().userDir.path() / "again.kvq"))
            << player.lastActions();
        EXPECT_EQ(ReadBytes(kSaves / f.file), ReadBytes(player.platform().userDir.path() / "again.kvq"));
    }
    const auto lines = platform::splitLines(ReadBytes(kSaves / "clubs18.kvq"));
    auto second = std::vector<std::string>(lines.begin(), lines.begin() + 928 + 222);
    savegame_test::WriteBytes(kSaves / "clubs18-gen2.kvq", Join(second));
    auto first = std::vector<std::string>(lines.begin(), lines.begin() + 928 + 199);
    first.push_back(lines.back());  // the paid actions' line
    savegame_test::WriteBytes(kSaves / "clubs18-gen1.kvq", Join(first));
}

TEST(SavedGameFixtures, TheLayoutAsStored)
{
    const std::string bytes = ReadBytes(kSaves / "clubs18.kvq");
    const auto lines = platform::splitLines(bytes);
    ASSERT_EQ(lines.size(), 1152u);
    EXPECT_EQ(lines[1127], "neue Version");
    EXPECT_EQ(lines[1150], "neue Version");
    EXPECT_EQ(lines[928 + 153 - 1], " 5 ");  // matchday
    EXPECT_EQ(lines[670 + 83 - 1], "2");     // season
    EXPECT_EQ(lines[631], " 17 ");
    EXPECT_NE(bytes.find("Nicol\xE1" "s\r\n"), std::string::npos);
    std::size_t ends = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) ends += bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
    EXPECT_EQ(ends, 1152u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1152);
}

// The next week from a loaded file: the opponent the season screen names
// is a real club or nation, the match kicks off against it, and a league
// match moves the matchday one on.
void NextWeekPlays(reliability::SoakPlayer& player, const std::string& what)
{
    SCOPED_TRACE(what);
    auto& g = player.g();
    const int matchday = g.career.week->matchday;
    ASSERT_GT(matchday, 0);
    const std::string opponent = g.career.nextMatch->opponent;
    std::vector<std::string> sides = g.career.leagueTable->seasonOrder.names;
    const auto& pools = *g.career.pools;
    for (const auto* pool : {&pools.europeanClubs, &pools.worldNations, &pools.europeanNations, &pools.americanNations,
                             &pools.interCupClubs, &pools.americanCupClubs}) {
        sides.insert(sides.end(), pool->names.begin(), pool->names.end());
    }
    const auto& cup = g.career.league->cupClubs;
    sides.insert(sides.end(), cup.begin(), cup.end());
    EXPECT_NE(std::find(sides.begin(), sides.end(), opponent), sides.end()) << opponent;
    std::vector<std::string> kickOffs;
    bool league = false;
    player.onAction = [&](const std::string& action) {
        if (action != "Jugar") return;
        kickOffs.push_back(testing_support::MatchParts(g).Label2[3].caption());
        league = g.career.week->kind == quindaro::MatchKind::League;
    };
    int weeks = 0;
    player.onWeekEnd = [&] { ++weeks; };
    ASSERT_TRUE(player.playUntil([&] { return weeks > 0; }, 20000)) << player.lastActions();
    player.onAction = nullptr;
    player.onWeekEnd = nullptr;
    EXPECT_EQ(kickOffs, std::vector<std::string>{opponent});
    EXPECT_EQ(g.career.week->matchday, matchday + (league ? 1 : 0));
}

TEST(SavedGameFixtures, TheNextWeekPlaysAsFromASaveMadeInPlay)
{
    for (const auto& f : kFixtures) {
        // the fixture, loaded into a career of another league
        reliability::SoakPlayer fromFile(f.seed + 1, (f.country + 1) % 10, 0);
        ASSERT_TRUE(fromFile.loadGame(kSaves / f.file)) << fromFile.lastActions();
        NextWeekPlays(fromFile, f.file);

        // a career of the same league saved in play and loaded again
        reliability::SoakPlayer inPlay(f.seed + 2, f.country, 0, f.name);
        const Fixture early{f.file, f.country, f.name, f.clubs, f.seed, 1, f.matchday};
        ASSERT_TRUE(PlayedTo(inPlay, early)) << inPlay.lastActions();
        const auto dir = inPlay.platform().userDir.path();
        ASSERT_TRUE(inPlay.saveAndReload(dir / "first.kvq", dir / "second.kvq")) << inPlay.lastActions();
        NextWeekPlays(inPlay, std::string(f.file) + " in play");
    }
}

TEST(SavedGameFixtures, EachLoadsAndSavesTheSameBytes)
{
    for (const char* file : {"clubs10.kvq", "clubs18.kvq", "clubs20.kvq"}) {
        SCOPED_TRACE(file);
        CareerRig rig;
        rig.loadAtSetup(kSaves / file);
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].title, "Cargar partida");
        rig.save(rig.dir() / "again.kvq");
        savegame_test::ExpectSameButTodaysWords(ReadBytes(kSaves / file), ReadBytes(rig.dir() / "again.kvq"));
    }
    // the older generations come back as the third
    for (const char* file : {"clubs18-gen1.kvq", "clubs18-gen2.kvq"}) {
        SCOPED_TRACE(file);
        CareerRig rig;
        rig.loadAtSetup(kSaves / file);
        EXPECT_EQ(rig.messages.at(0).title, "Cargar partida");
        rig.save(rig.dir() / "again.kvq");
        EXPECT_EQ(platform::splitLines(ReadBytes(rig.dir() / "again.kvq")).size(), 1152u);
    }
}

}  // namespace
