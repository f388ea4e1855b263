// Every number line of a saved game, one at a time, at the largest number
// the reader takes there (the bound the codec's walk gives the line) and
// at 32767, loaded and played on as the play fuzzer plays a file: a file
// the reader takes must neither stop the game (no GameError, no crash, no
// fault play_on.h finds) nor stick in it (a match whose clock runs on
// without end shows as the player's actions running out). A refused file
// is fine: the reader said no in its words.
//
// One save for each kind of week, since a line matters only in the week
// that reads it. The European week is swept in every run;
// QUINDARO_FULL_SWEEP=1 sweeps every week (docs/measurements.md says how
// long each takes).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "career/club_cup_places.h"
#include "career/season_calendar.h"
#include "game/game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "savegame/line_bounds.h"
#include "savegame/play_on.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/tournaments.h"
#include "state/world.h"
#include "support/framed_screens.h"
#include "support/scripted_services.h"
#include "support/soak_player.h"

namespace {

using quindaro::MatchKind;
using savegame_test::kSavedFixtures;

// A saved game in one kind of week.
struct WeekSave {
    const char* week;  // the case's name
    const char* file;  // under tests/fixtures/saves
    bool everyRun;     // swept in every run; the others with QUINDARO_FULL_SWEEP set
};
void PrintTo(const WeekSave& w, std::ostream* out) { *out << w.week; }

constexpr WeekSave kWeekSaves[] = {
    {"LeagueWeek", "clubs18.kvq", false},
    {"CupWeek", "clubs20-cup-week.kvq", false},
    {"EuropeanWeek", "clubs10-european-week.kvq", true},
    {"NationalTeamWeek", "clubs18-national-week.kvq", false},
    {"ClubCupWeek", "clubs10-club-cup-week.kvq", false},
    {"TournamentSummer", "clubs20-tournament-summer.kvq", false},
    {"LastMatchday", "clubs20-last-matchday.kvq", false},
};

// Played on as the play fuzzer plays a file: two weeks, and through the
// season's end when it is at most four matchdays away; a season takes the
// player about 2000 actions, so a file that needs more than this is stuck.
constexpr std::uint64_t kSeed = 7;
constexpr int kWeeks = 2;
constexpr int kNearSeasonEnd = 4;
constexpr long kMostActions = 6000;
constexpr double kSixteenBits = 32767;

// What one changed line did to the game.
struct Finding {
    int line = 0;
    std::string what;
    std::string value;
    std::string happened;  // the first line of play_on's fault
};

struct Swept {
    int numberLines = 0;
    int tried = 0;
    int refused = 0;
    int playedOn = 0;
    std::vector<Finding> findings;
};

// The fault of a file played on, or nothing; a load the game refuses in
// its box is no fault.
std::string PlayedOn(const std::filesystem::path& file, bool throughSeasonEnd)
{
    try {
        const auto played = savegame_test::PlayOn(file, kSeed, kWeeks, throughSeasonEnd, kMostActions);
        return played.fault == "the file did not load" ? std::string() : played.fault;
    } catch (const platform::GameError& e) {
        return std::string("the game stopped at the load: ") + e.what();
    } catch (const platform::ProgramEnd&) {
        return "the program ended at the load";
    }
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The file's lines as bytes, one of them replaced.
std::string WithLine(const std::vector<std::string>& lines, int line, const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += static_cast<int>(i) + 1 == line ? text : lines[i];
        bytes += "\r\n";
    }
    return bytes;
}

Swept Sweep(const std::filesystem::path& fixture, const std::filesystem::path& dir)
{
    Swept swept;
    const std::string bytes = savegame_test::ReadBytes(fixture);
    const auto decoded = quindaro::DecodeSavedGame(bytes);
    if (!std::holds_alternative<quindaro::SavedGame>(decoded)) {
        ADD_FAILURE() << fixture << " is refused: " << std::get<quindaro::SaveRefusal>(decoded).reason;
        return swept;
    }
    const quindaro::SavedGame& game = std::get<quindaro::SavedGame>(decoded);
    const bool throughSeasonEnd =
        savegame_test::SeasonEndMatchday(game.lastTeamIndex) - game.Spieltag <= kNearSeasonEnd;
    if (const std::string fault = PlayedOn(fixture, throughSeasonEnd); !fault.empty()) {
        ADD_FAILURE() << fixture << " itself does not play on: " << fault;
        return swept;
    }

    const auto lines = platform::splitLines(bytes);
    const auto numberLines = savegame_test::NumberLinesOf(game);
    swept.numberLines = static_cast<int>(numberLines.size());
    const auto file = dir / "swept.kvq";
    for (const auto& at : numberLines) {
        std::vector<double> values{at.largest};
        if (at.largest != kSixteenBits) values.push_back(kSixteenBits);
        for (const double value : values) {
            // the fixture as it stands is played above
            if (platform::parseDecimal(lines.at(static_cast<std::size_t>(at.line - 1))) == value) continue;
            ++swept.tried;
            const std::string text = savegame_test::LineNumber(value);
            const std::string changed = WithLine(lines, at.line, text);
            if (std::holds_alternative<quindaro::SaveRefusal>(quindaro::DecodeSavedGame(changed))) {
                ++swept.refused;
                continue;
            }
            ++swept.playedOn;
            savegame_test::WriteBytes(file, changed);
            if (const std::string fault = PlayedOn(file, throughSeasonEnd); !fault.empty()) {
                swept.findings.push_back({at.line, at.what, text, FirstLine(fault)});
            }
        }
    }
    return swept;
}

bool FullSweep() { return std::getenv("QUINDARO_FULL_SWEEP") != nullptr; }

class NumberLineSweep : public testing::TestWithParam<WeekSave> {};

TEST_P(NumberLineSweep, EachLineAtItsLargestAndAt32767PlaysOnOrIsRefused)
{
    const WeekSave& week = GetParam();
    if (!week.everyRun && !FullSweep()) GTEST_SKIP() << "swept with QUINDARO_FULL_SWEEP=1";
    testing_support::TempDir scratch;
    const auto started = std::chrono::steady_clock::now();
    const Swept swept = Sweep(kSavedFixtures / week.file, scratch.path());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s (%s): %d number lines, %d files, %d refused, %d played on, %zu found, %.1f s\n", week.week,
                week.file, swept.numberLines, swept.tried, swept.refused, swept.playedOn, swept.findings.size(),
                seconds);
    if (HasFailure()) return;  // the save itself is refused or does not play on
    EXPECT_GT(swept.playedOn, 0);

    for (const Finding& f : swept.findings) {
        ADD_FAILURE() << week.file << " line " << f.line << " «" << f.what << "» set to " << f.value << ": "
                      << f.happened;
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, NumberLineSweep, testing::ValuesIn(kWeekSaves),
                         [](const auto& info) { return std::string(info.param.week); });

// How the week saves were made: QUINDARO_WRITE_WEEK_SAVES=<folder> plays
// each career below with the soak player until, right after a press, the
// week is of its kind, then saves it from the main window into the folder
// («Guardar partida», the game's own writer) and loads and saves it again,
// which must give the same bytes. The files were copied from there into
// tests/fixtures/saves; like every fixture they are never written again.
struct WeekCareer {
    const char* file;
    int country;  // the set-up's flag
    int club;     // of the set-up's choice, or the strongest
    std::uint64_t seed;
    int season;  // the week comes in this season or later
    bool (*week)(const quindaro::Game& g, bool tournamentPlayed);
};

int LastMatchdayOf(const quindaro::Game& g) { return quindaro::calendar::LastMatchday(g.career.world->lastClubRow); }

constexpr int kStrongest = reliability::SoakPlayer::kStrongestClub;
constexpr WeekCareer kWeekCareers[] = {
    // the national cup's second round or later
    {"clubs20-cup-week.kvq", 1, 3, 1, 1,
     [](const quindaro::Game& g, bool) { return g.career.week->kind == MatchKind::Cup && g.career.week->matchday >= 6; }},
    // a European tie after the first
    {"clubs10-european-week.kvq", 6, kStrongest, 1, 1,
     [](const quindaro::Game& g, bool) {
         return g.career.week->kind == MatchKind::EuropeanCup && g.career.week->matchday >= 9;
     }},
    // a World Cup qualifier in the season
    {"clubs18-national-week.kvq", 5, kStrongest, 2, 3,
     [](const quindaro::Game& g, bool) {
         return g.career.week->kind == MatchKind::NationalTeam && g.career.week->matchday > 0 &&
                g.career.nationalTeam->match == quindaro::NationalMatch::Qualifier;
     }},
    // a season's first week whose press starts the club cup
    {"clubs10-club-cup-week.kvq", 6, kStrongest, 1, 2,
     [](const quindaro::Game& g, bool) { return g.career.week->matchday == 0 && quindaro::InClubCupWeeks(g.career); }},
    // the season's first week after the summer's European championship
    {"clubs20-tournament-summer.kvq", 1, kStrongest, 1, 3,
     [](const quindaro::Game& g, bool tournamentPlayed) { return g.career.week->matchday == 0 && tournamentPlayed; }},
    // the season's last match to play, the European championship after it
    {"clubs20-last-matchday.kvq", 1, kStrongest, 1, 2,
     [](const quindaro::Game& g, bool) {
         return g.career.week->matchday == LastMatchdayOf(g) - 1 &&
                g.career.nationalTeam->competition == quindaro::NationalCompetition::EuroCup;
     }},
};

TEST(WeekSaves, WrittenFromTheirCareers)
{
    const char* folder = std::getenv("QUINDARO_WRITE_WEEK_SAVES");
    if (!folder) GTEST_SKIP() << "only when writing the week saves";
    for (const WeekCareer& c : kWeekCareers) {
        SCOPED_TRACE(c.file);
        reliability::SoakPlayer player(c.seed, c.country, c.club);
        auto& g = player.g();
        bool pressed = false;
        bool tournamentPlayed = false;
        player.onAction = [&](const std::string&) {
            pressed = false;
            if (!g.career.nationalTournament->name.empty()) tournamentPlayed = true;
            if (g.career.week->matchday > 0) tournamentPlayed = false;
        };
        player.onWeekEnd = [&] { pressed = true; };
        player.onSeasonStart = [&] { pressed = true; };
        const auto ready = [&] {
            return pressed && player.season() >= c.season && testing_support::FramedOf(g, g.stage().zOrder().back()) &&
                   c.week(g, tournamentPlayed);
        };
        ASSERT_TRUE(player.playUntil(ready, 100000)) << player.lastActions();
        const auto file = std::filesystem::path(folder) / c.file;
        const auto again = player.platform().userDir.path() / "again.kvq";
        ASSERT_TRUE(player.saveAndReload(file, again)) << player.lastActions();
        EXPECT_EQ(savegame_test::ReadBytes(file), savegame_test::ReadBytes(again));
        std::printf("%s: season %d, matchday %d, match kind %d, %ld actions\n", c.file, player.season(),
                    g.career.week->matchday, static_cast<int>(g.career.week->kind), player.steps());
    }
}

}  // namespace
