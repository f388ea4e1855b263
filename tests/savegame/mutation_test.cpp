// Damaged saved games, made from the fixtures by a fixed recipe: every
// truncation, every line replaced by junk, and seeded byte flips. None may
// crash or stop the game; a file that is taken re-saves the same, every
// icon of the navigation bar still works after it, what the career has
// become then saves into a file that loads again, and the career plays on
// with its table, matchday, age and money as play keeps them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"
#include "savegame/save_load.h"
#include "support/case_names.h"
#include "support/source_paths.h"

namespace {

using quindaro::SavedGame;
using quindaro::SaveRefusal;

const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

// A loaded mutant plays on at least this many weeks and through the
// season's end (a season takes the player about 2000 actions).
constexpr int kWeeks = 2;
constexpr long kMostActions = 6000;
// The seed of the bit flips, the same for every file.
constexpr std::uint64_t kFlipSeed = 20261213;

// Every damaged variant of one file: each kept as its recipe and made only
// when it is tried, so that thousands of copies of the file never stand in
// memory together.
class Mutants {
public:
    explicit Mutants(const std::string& bytes) : bytes_(bytes)
    {
        // the file as its lines, each ended by CR LF, and where each starts
        const auto lines = platform::splitLines(bytes);
        for (const auto& line : lines) {
            starts_.push_back(whole_.size());
            whole_ += line + "\r\n";
        }
        starts_.push_back(whole_.size());
        // every truncation
        for (std::size_t keep = 0; keep < lines.size(); ++keep) recipes_.push_back({Recipe::Cut, keep, 0, {}});
        // every line replaced by junk
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = 0; j < std::size(kJunk); ++j) {
                // the 100 kB line on every 16th line: enough to reach each kind
                if (kJunk[j].size() > 1000 && i % 16 != 0) continue;
                recipes_.push_back({Recipe::Junk, i, j, {}});
            }
        }
        // seeded flips of one to three bits
        std::mt19937 flips(kFlipSeed);
        for (int k = 0; k < 400; ++k) {
            Recipe r{Recipe::Flip, 0, 0, {}};
            const int count = 1 + k % 3;
            for (int f = 0; f < count; ++f) {
                const std::size_t at = flips() % bytes.size();
                r.flips.emplace_back(at, static_cast<char>(1u << (flips() % 8)));
            }
            recipes_.push_back(std::move(r));
        }
    }
    std::size_t size() const { return recipes_.size(); }
    std::string operator[](std::size_t k) const
    {
        const Recipe& r = recipes_.at(k);
        switch (r.kind) {
        case Recipe::Cut: return whole_.substr(0, starts_[r.line]);
        case Recipe::Junk:
            return whole_.substr(0, starts_[r.line]) + kJunk[r.junk] + "\r\n" + whole_.substr(starts_[r.line + 1]);
        case Recipe::Flip: break;
        }
        std::string b = bytes_;
        for (const auto& [at, bit] : r.flips) b[at] = static_cast<char>(b[at] ^ bit);
        return b;
    }

private:
    struct Recipe {
        enum Kind { Cut, Junk, Flip } kind;
        std::size_t line;  // kept lines for a cut, the line replaced by junk
        std::size_t junk;
        std::vector<std::pair<std::size_t, char>> flips;
    };
    inline static const std::string kJunk[] = {"", "abc", "nan", "1e999", "99999", std::string(100000, 'x')};
    std::string bytes_, whole_;
    std::vector<std::size_t> starts_;
    std::vector<Recipe> recipes_;
};

// One saved game of each league size, damaged every way; a case is named by
// the league the file holds and the flips' seed.
struct Damaged {
    const char* file;
    int country;  // the set-up's flag of the file's league
    int clubs;
};
std::string Named(const Damaged& d) { return testing_support::LeagueCaseName(d.country, d.clubs, kFlipSeed); }
void PrintTo(const Damaged& d, std::ostream* out) { *out << Named(d); }

class DamagedSavedGames : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedSavedGames, NeverStopTheGameAndWhatIsTakenHolds)
{
    savegame_test::FreeRig rig;
    const auto file = rig.dir() / "mutant.kvq";
    const auto first = rig.dir() / "first.kvq";
    const auto second = rig.dir() / "second.kvq";
    int taken = 0;
    int refused = 0;
    int playedOn = 0;
    int seasonEnds = 0;
    const Damaged& damaged = GetParam();
    const std::string bytes = savegame_test::ReadBytes(kSaves / damaged.file);
    ASSERT_FALSE(bytes.empty());
    {
        // the case's name says the league the file holds
        const auto whole = quindaro::DecodeSavedGame(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(whole));
        const SavedGame& game = std::get<SavedGame>(whole);
        ASSERT_EQ(game.land, quindaro::kLeagueCountries[static_cast<std::size_t>(damaged.country)].text);
        ASSERT_EQ(game.lastTeamIndex + 1, damaged.clubs);
    }
    int index = 0;
    const Mutants mutants(bytes);
    for (std::size_t k = 0; k < mutants.size(); ++k) {
        const std::string mutant = mutants[k];
        ++index;
        auto decoded = quindaro::DecodeSavedGame(mutant);
        if (std::holds_alternative<SaveRefusal>(decoded)) {
            ++refused;
            continue;
        }
        ++taken;
        // the codec reads back what it writes (the long-line files one in ten)
        if (mutant.size() > 50000 && taken % 10 != 0) continue;
        const std::string again = quindaro::EncodeSavedGame(std::get<SavedGame>(decoded));
        auto back = quindaro::DecodeSavedGame(again);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(back)) << "mutant " << index;
        ASSERT_EQ(quindaro::EncodeSavedGame(std::get<SavedGame>(back)), again) << "mutant " << index;
        // one in 50 through the whole game: load, save, load, save, the bar
        if (taken % 50 != 0) continue;
        savegame_test::WriteBytes(file, mutant);
        try {
            rig.load(file);
            ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida") << "mutant " << index;
            rig.save(first);
            savegame_test::FreeRig::lastTitle().clear();
            rig.load(first);
            ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida") << "mutant " << index;
            rig.save(second);
            ASSERT_EQ(savegame_test::ReadBytes(first), savegame_test::ReadBytes(second)) << "mutant " << index;
            // what the career becomes on its screens saves into a file that loads
            rig.visitEveryScreen();
            rig.save(second);
            savegame_test::FreeRig::lastTitle().clear();
            rig.load(second);
            ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida") << "mutant " << index;
        } catch (const platform::GameError& e) {
            FAIL() << "mutant " << index << ": " << e.what();
        }
        // and the loaded career plays on, through its season's end
        const auto played = savegame_test::PlayOn(file, static_cast<std::uint64_t>(index), kWeeks, true, kMostActions);
        ASSERT_EQ(played.fault, "") << "mutant " << index;
        ++playedOn;
        seasonEnds += played.seasonEnds;
    }
    // most text lines are read as numbers and refuse junk: both ways stay wide
    EXPECT_GT(taken, 2500);
    EXPECT_GT(refused, 4000);
    EXPECT_GT(playedOn, 0);
    std::printf("%s: %d mutants taken, %d refused, %d played on through %d season ends\n", damaged.file, taken,
                refused, playedOn, seasonEnds);
}

INSTANTIATE_TEST_SUITE_P(Leagues, DamagedSavedGames,
                         testing::Values(Damaged{"clubs10.kvq", 6, 10}, Damaged{"clubs18.kvq", 0, 18},
                                         Damaged{"clubs20.kvq", 1, 20}),
                         [](const auto& info) { return Named(info.param); });

}  // namespace
