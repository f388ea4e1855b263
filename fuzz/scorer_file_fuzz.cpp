// A scorer file of any bytes: refused with a message that names it and the
// league left as it was, or its first twelve lines as the league's scorers.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "fuzz_checks.h"
#include "fuzz_game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/record.h"
#include "state/world.h"
#include "value_mutator.h"

using fuzzing::Check;

// A scorer file names twelve scorers, one a line; what follows is not read.
constexpr std::size_t kScorers = 12;

// A scorer file holds no numbers: lines dropped, doubled or emptied, words.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    return fuzzing::MutateValues(data, size, maxSize, seed, {});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    const std::string file = "torj.usa";
    auto& g = fuzz.with(file, data, size);
    const std::vector<std::string> lines = fuzzing::FileLines(g, file);
    const bool whole = lines.size() >= kScorers;
    const std::vector<std::string> first(
        lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), kScorers)));

    try {
        const auto names = quindaro::ReadScorerFile(g.rules(), file);
        // the names taken are the file's first twelve lines, all there
        if (!whole) fuzzing::Fail("a scorer file of " + std::to_string(lines.size()) + " lines taken; it needs 12");
        Check(std::vector<std::string>(names.begin(), names.end()) == first);
    } catch (const platform::GameError& e) {
        Check(!whole);
        fuzzing::CheckRefusal(e.what(), file);
    }

    // The player clicks the league's flag on the set-up: the scorers come
    // with its league or nothing changes.
    fuzzing::StartTheSetUp(g);
    const bool taken = fuzzing::LoadsOrRefuses(g, "USA", file);
    Check(taken == whole);
    if (!taken) return 0;
    const auto& record = *g.career.record;
    Check(record.scorerNames == first && record.rankedNames == first);
    Check(g.career.world->lastClubRow == 9 && g.career.leagueTable->byStrength.names.size() == 10);
    return 0;
}
