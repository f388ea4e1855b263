// The saved-game fuzzers change the lines the reader checks against each
// other together (the matchday with the week's match, a cup's rounds with
// its wins, the table's points, the season's end). Drawn to agree, the
// file stays one the reader takes; with one value a step past the others,
// the reader refuses it at one of the group's lines: so a reader that
// lets such a file through is found by the fuzzer in seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "file_lines.h"
#include "platform/text.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "savegame_layout.h"
#include "value_mutator.h"

namespace {

using quindaro::SavedGame;
using quindaro::SaveRefusal;

constexpr unsigned kSeeds = 25;

TEST(FuzzedSaveGroups, AgreeingValuesAreTakenAndOnePastIsRefusedAtTheGroup)
{
    for (const auto& entry : std::filesystem::directory_iterator(savegame_test::kSavedFixtures)) {
        const std::string fixture = entry.path().filename().string();
        const std::string bytes = savegame_test::ReadBytes(entry.path());
        const auto lines = platform::splitLines(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(quindaro::DecodeSavedGame(bytes))) << fixture;
        for (const auto& group : fuzzing::SavedGameGroups()) {
            int changed = 0;
            for (unsigned seed = 0; seed < kSeeds; ++seed) {
                for (bool past : {false, true}) {
                    SCOPED_TRACE(fixture + ", " + group.what + ", seed " + std::to_string(seed) + (past ? ", past" : ""));
                    std::mt19937 rng(seed);
                    const auto values = fuzzing::DrawnTogether(group, lines, past, rng);
                    ASSERT_FALSE(values.empty());
                    const std::string written = fuzzing::WrittenTogether(bytes, values, fuzzing::SavedGameHints());
                    // the group's lines hold what was drawn, between their blanks
                    const auto now = platform::splitLines(written);
                    ASSERT_EQ(now.size(), lines.size());
                    for (const auto& v : values) {
                        std::string text = now[v.line];
                        const auto inner = fuzzing::Trimmed(text, {0, text.size()});
                        EXPECT_EQ(text.substr(inner.from, inner.to - inner.from), v.text) << "line " << v.line + 1;
                    }
                    const auto decoded = quindaro::DecodeSavedGame(written);
                    if (!past) {
                        if (const auto* refusal = std::get_if<SaveRefusal>(&decoded)) {
                            ADD_FAILURE() << "refused at line " << refusal->line << ": " << refusal->reason;
                        }
                        changed += written != bytes;
                        continue;
                    }
                    const auto* refusal = std::get_if<SaveRefusal>(&decoded);
                    if (!refusal) {
                        ADD_FAILURE() << "taken";
                        continue;
                    }
                    const bool atGroup = std::any_of(values.begin(), values.end(), [&](const fuzzing::LineValue& v) {
                        return static_cast<int>(v.line) + 1 == refusal->line;
                    });
                    EXPECT_TRUE(atGroup) << "refused at line " << refusal->line << ": " << refusal->reason;
                }
            }
            // a season's first week has no points yet: its table agrees only as it stands
            const auto* layout = fuzzing::LayoutOf(lines);
            const bool noPoints = layout && fuzzing::Number(lines, layout->matchday()) == 0 &&
                                  std::string_view(group.what).starts_with("the league table's points");
            if (!noPoints) {
                EXPECT_GT(changed, 0) << fixture << ", " << group.what;
            }
        }
    }
}

// The fuzzers' limits on lines the reader bounds by themselves are the
// reader's: each edge is taken and a step past it refused at its line, so
// the mutation never draws a value the reader refuses as one a player
// meets. The limits reckoned from other lines (the matchday's) are the
// groups' above.
TEST(FuzzedSaveLimits, EachLineAloneIsTakenAtItsEdgesAndRefusedPastThem)
{
    const std::string_view reckoned[] = {"the matchday",         "the kind of the week's match",
                                         "the points",           "the table's order",
                                         "the cup rounds drawn by the matchday", "the European ties drawn by the matchday",
                                         "the cup wins",         "the European ties played",
                                         "the European opponents met"};
    for (const char* fixture : {"clubs10-near-end.kvq", "clubs18-gen1.kvq", "clubs20.kvq"}) {
        const std::string bytes = savegame_test::ReadBytes(savegame_test::kSavedFixtures / fixture);
        const auto lines = platform::splitLines(bytes);
        for (const fuzzing::Limit& limit : fuzzing::CareerLimits(lines)) {
            if (std::find(std::begin(reckoned), std::end(reckoned), limit.what) != std::end(reckoned)) continue;
            const int line = static_cast<int>(limit.line) + 1;
            const auto with = [&](const std::string& text) {
                auto changed = lines;
                changed[limit.line] = text;
                std::string file;
                for (const auto& l : changed) file += l + "\r\n";
                return quindaro::DecodeSavedGame(file);
            };
            SCOPED_TRACE(std::string(fixture) + ", line " + std::to_string(line) + ", " + limit.what);
            for (long long edge : {limit.lo, limit.hi}) {
                const auto decoded = with(std::to_string(edge));
                if (const auto* refusal = std::get_if<SaveRefusal>(&decoded)) {
                    ADD_FAILURE() << edge << " refused at line " << refusal->line << ": " << refusal->reason;
                }
            }
            for (long long past : {limit.lo - 1, limit.hi + 1}) {
                const auto decoded = with(std::to_string(past));
                const auto* refusal = std::get_if<SaveRefusal>(&decoded);
                ASSERT_NE(refusal, nullptr) << past << " taken";
                EXPECT_EQ(refusal->line, line) << past << ": " << refusal->reason;
            }
        }
    }
}

}  // namespace
