// Damaged data files: every load either refuses with a message that names
// the file, or gives a whole league; never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "career/league.h"
#include "career/league_files.h"
#include "reliability/mutations.h"
#include "state/league.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/source_paths.h"
#include "training/best_of_entry.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates before writing, so a shorter damaged copy leaves none of the earlier, longer contents
// behind.
void writeAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Damaged copies tried per file; with a fixed seed, every round's damage is the same on each run.
constexpr int kRounds = 25;

TEST(DamagedFiles, LeagueAndScorerFilesLoadWholeOrRefuse)
{
    testing_support::TempDir folder;
    // Only the league ("fussball.") and scorer ("torj.") files are copied, so these are the only
    // data files the rig can find in the folder.
    for (const auto& e : fs::directory_iterator(testing_support::AssetsDir())) {
        const auto name = e.path().filename().string();
        if (name.rfind("fussball.", 0) == 0 || name.rfind("torj.", 0) == 0) fs::copy_file(e.path(), folder.path() / name);
    }
    // A fixed seed lets a failing file and round be reproduced exactly.
    std::mt19937_64 rng(2026);
    for (const auto& country : quindaro::kLeagueCountries) {
        for (const auto file : {country.leagueFile, country.scorerFile}) {
            const fs::path target = folder.path() / std::string(file);
            // The good bytes are kept so every round damages the original, not the previous
            // round's damage.
            const std::string good = readAll(target);
            for (int round = 0; round < kRounds; ++round) {
                writeAll(target, reliability::mutate(good, rng));
                // A fresh rig each round, pointed at the temporary folder, so it reads the damaged
                // copy and no state carries over from earlier rounds.
                testing_support::GameRig rig;
                rig.platform.programDir = folder.path();
                const std::string countryName(country.text);
                // Three ways in: 0 is the set-up reading every league, 1 is LoadLeague, 2 is
                // ReloadLeague.
                for (int reader = 0; reader < 3; ++reader) {
                    try {
                        // the set-up reads every league as it comes up
                        if (reader == 0) rig.rebuild();
                        auto& g = rig.g();
                        if (reader == 1) quindaro::LoadLeague(g.rules(), countryName);
                        if (reader == 1) quindaro::LoadLeague(g.rules(), countryName);
                        if (reader == 2) quindaro::ReloadLeague(g.rules(), countryName);
                    } catch (const platform::GameError& e) {
                        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos)
                            << file << " round " << round << ": " << e.what();
                        continue;
                    }
                    // For the set-up, it is enough that it either loaded or refused.
                    if (reader == 0) continue;
                    auto& g = rig.g();
                    // a whole league: every club with a name and a strength
                    const int clubs = g.career.world->lastClubRow + 1;
                    ASSERT_EQ(clubs, country.lastTeamIndex + 1) << file;
                    ASSERT_EQ(static_cast<int>(g.career.leagueTable->seasonOrder.names.size()), clubs)
                        << file << " round " << round;
                    ASSERT_EQ(static_cast<int>(g.career.leagueTable->seasonOrder.strengths.size()), clubs)
                        << file << " round " << round;
                }
            }
            // The good file is restored before the next file is damaged, so each failure comes
            // from one damaged file alone.
            writeAll(target, good);
        }
    }
}

TEST(DamagedFiles, BestOfTableAlwaysHasItsTwentyLines)
{
    testing_support::TempDir folder;
    const fs::path shipped = fs::path(testing_support::AssetsDir()) / "score.high";
    const std::string good = readAll(shipped);
    std::mt19937_64 rng(7);
    for (int round = 0; round < 200; ++round) {
        const fs::path user = folder.path() / "score.high";
        writeAll(user, reliability::mutate(good, rng));
        // If the user file yields nothing, an empty list is passed in, and BestOfRows must still
        // return 20 rows.
        const auto rows = quindaro::BestOfRows(
            quindaro::ReadUserBestOfFile(user, shipped, platform::SystemFileCalls::shared()).value_or(std::vector<std::string>{}));
        ASSERT_EQ(rows.size(), 20u) << "round " << round;
    }
}

}  // namespace
