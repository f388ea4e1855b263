// The saved games today's game writes, kept as a record: careers in a
// league of 10, 18 and 20 clubs, played to their end and into the next,
// and four seasons long, the file the game would write after every press
// digested, and every
// saved game under tests/fixtures/saves loaded and saved again. Any change
// to what the game writes, after any press, shows here with the press or
// the line where it begins.
//
// QUINDARO_RECORD_CORPUS=1 writes the record anew from the running game:
// only on purpose, when the saved games are meant to change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/presses.h"
#include "savegame/saved_game.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "support/match_parts.h"
#include "support/soak_player.h"
#include "support/source_paths.h"

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(testing_support::FixturesDir()) / "corpus";

bool Recording() { return std::getenv("QUINDARO_RECORD_CORPUS") != nullptr; }

// FNV-1a over the file's bytes: the same digest on every machine.
std::uint64_t Digest(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string Hex(std::uint64_t v)
{
    std::ostringstream out;
    out << std::hex;
    out.width(16);
    out.fill('0');
    out << v;
    return out.str();
}

std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const std::filesystem::path& file, const std::string& heading, const std::vector<std::string>& lines)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << heading;
    for (const auto& line : lines) out << line << '\n';
}

// The first line where `now` leaves `recorded`, or -1 when they agree.
long FirstDifference(const std::vector<std::string>& recorded, const std::vector<std::string>& now)
{
    for (std::size_t i = 0; i < recorded.size() || i < now.size(); ++i) {
        if (i >= recorded.size() || i >= now.size() || recorded[i] != now[i]) return static_cast<long>(i);
    }
    return -1;
}

std::string LineOr(const std::vector<std::string>& lines, long i, const char* none)
{
    return i < static_cast<long>(lines.size()) ? "«" + lines[static_cast<std::size_t>(i)] + "»" : none;
}

// Per league size: the weakest club, which goes down in its first season
// under these seeds, played to the career's end and into the next to its
// third matchday; and the strongest, four seasons long (breaks, transfers,
// cups, Europe and the national team).
struct Career {
    int country;  // set-up flag of the league
    int clubs;
    std::uint64_t seed;
    bool strongest;
};
constexpr Career kCareers[] = {{6, 10, 1, false}, {0, 18, 1, false}, {1, 20, 1, false},
                               {6, 10, 26, true}, {0, 18, 20, true}, {1, 20, 21, true}};

std::string Named(const Career& c)
{
    return std::to_string(c.clubs) + (c.strongest ? "ClubsFourSeasons" : "ClubsToTheNext");
}
void PrintTo(const Career& c, std::ostream* out) { *out << Named(c); }

class SavedGameCorpus : public testing::TestWithParam<Career> {};

// One line a press: its number, the control pressed, the digest of the
// file the game would write then.
TEST_P(SavedGameCorpus, EveryPressWritesTheRecordedFile)
{
    const Career& c = GetParam();
    reliability::SoakPlayer player(c.seed, c.country,
                                   c.strongest ? reliability::SoakPlayer::kStrongestClub
                                               : reliability::SoakPlayer::kWeakestClub);
    player.startOverWhenCareerEnds();
    auto& g = player.g();
    std::vector<std::string> presses;
    // QUINDARO_CORPUS_DUMP=10ClubsToTheNext:116 writes the file of that
    // press into the working folder, to compare with the game before a change.
    const char* dump = std::getenv("QUINDARO_CORPUS_DUMP");
    savegame_test::OnEveryPress(player, [&](const std::string& control) {
        const std::string bytes = quindaro::EncodeSavedGame(quindaro::CaptureCareer(g.rules()));
        presses.push_back(std::to_string(presses.size() + 1) + " " + control + " " + Hex(Digest(bytes)));
        const std::string place = Named(c) + ":" + std::to_string(presses.size());
        if (dump && place == dump) savegame_test::WriteBytes("press-" + Named(c) + ".kvq", bytes);
    });
    int seasonEnds = 0;
    player.onSeasonEnd = [&] { ++seasonEnds; };
    const bool finished = player.playUntil(
        [&] { return c.strongest ? seasonEnds >= 4 : player.careersStartedOver() == 1 && g.career.week->matchday >= 3; },
        80000L);
    ASSERT_TRUE(finished) << "stuck\n" << player.lastActions();

    const auto file = kCorpus / ("presses" + Named(c) + ".txt");
    if (Recording()) {
        WriteLines(file, "# press, control pressed, digest of the saved file (FNV-1a, 64 bits)\n", presses);
        GTEST_SKIP() << "recorded " << presses.size() << " presses into " << file;
    }
    auto recorded = ReadLines(file);
    ASSERT_FALSE(recorded.empty()) << file << " is missing";
    recorded.erase(recorded.begin());  // the heading
    if (const long first = FirstDifference(recorded, presses); first >= 0) {
        ADD_FAILURE() << Named(c) << ": the saved file first differs at press " << first + 1 << ": recorded "
                      << LineOr(recorded, first, "nothing") << ", now " << LineOr(presses, first, "nothing");
    }
}

INSTANTIATE_TEST_SUITE_P(Careers, SavedGameCorpus, testing::ValuesIn(kCareers),
                         [](const auto& info) { return Named(info.param); });

// Every saved fixture loaded through the main window and saved again at
// once, compared with its recorded re-save line by line.
TEST(SavedGameCorpusFixtures, EachLoadedAndSavedAgainWritesTheRecordedFile)
{
    const auto resaved = kCorpus / "resaved";
    if (Recording()) std::filesystem::create_directories(resaved);
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(savegame_test::kSavedFixtures)) {
        if (entry.path().extension() != ".kvq") continue;
        ++fixtures;
        const std::string name = entry.path().filename().string();
        savegame_test::FreeRig rig;
        rig.load(entry.path());
        ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida") << name << " did not load";
        const auto file = rig.dir() / "again.kvq";
        rig.save(file);
        const std::string bytes = savegame_test::ReadBytes(file);
        if (Recording()) {
            savegame_test::WriteBytes(resaved / name, bytes);
            continue;
        }
        const std::string recordedBytes = savegame_test::ReadBytes(resaved / name);
        ASSERT_FALSE(recordedBytes.empty()) << "no recorded re-save of " << name;
        if (bytes == recordedBytes) continue;
        const auto recorded = platform::splitLines(platform::cp1252ToUtf8(recordedBytes));
        const auto now = platform::splitLines(platform::cp1252ToUtf8(bytes));
        const long first = FirstDifference(recorded, now);
        ADD_FAILURE() << name << " saved again first differs at line " << first + 1 << ": recorded "
                      << LineOr(recorded, first, "nothing") << ", now " << LineOr(now, first, "nothing")
                      << (first < 0 ? " (the line ends differ)" : "");
    }
    EXPECT_GE(fixtures, 8);
}

}  // namespace

// The saved games under tests/fixtures/saves, written from the careers the
// soak player plays into their season (QUINDARO_WRITE_SAVES=1 writes them
// anew), and the next week of each, loaded, plays like any week after a save
// made in play.
namespace {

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

}  // namespace
