// A best-of file of any bytes: the score page, come up from its navigation
// icon, shows the table's ten rows, each the file's row when it has a
// whole-number score, else an empty row at 0.
// The lines after the table are scores entered one after another: each
// goes in above the first row scoring less (a score equal to a row's goes
// below it), the rows from there move one down, and the file written reads
// back as the table on the page.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "frame/navigation.h"
#include "fuzz_game.h"
#include "platform/text.h"
#include "state/profile.h"
#include "state/score.h"
#include "training/career_score_screen.h"
#include "value_mutator.h"

using fuzzing::Check;

namespace {

// A score line the table takes: an optional minus and one to eighteen
// decimal digits, nothing else.
bool WholeNumber(const std::string& t)
{
    static const std::regex kScore("-?[0-9]{1,18}");
    return std::regex_match(t, kScore);
}

std::vector<std::string> Table(quindaro::CareerScoreScreen& page)
{
    std::vector<std::string> shown;
    for (int i = 0; i < 20; ++i) shown.push_back(page.Label2[i].caption());
    return shown;
}

constexpr int kScorePageIcon = 2;
constexpr std::size_t kTableLines = 20;
constexpr std::size_t kMostEntries = 4;
constexpr long long kLargestEntry = 999999999999999;

// The scores entered: the lines after the table, each a whole number of at
// most fifteen digits (a double holds it exactly, so the page's comparison
// in doubles ranks it as whole numbers do), up to four; an input without
// one enters 2000000000.
std::vector<long long> Entries(const std::vector<std::string>& lines)
{
    static const std::regex kEntry("-?[0-9]{1,15}");
    std::vector<long long> entries;
    for (std::size_t i = kTableLines; i < lines.size() && entries.size() < kMostEntries; ++i) {
        if (std::regex_match(lines[i], kEntry)) entries.push_back(std::stoll(lines[i]));
    }
    if (entries.empty()) entries.push_back(2000000000);
    return entries;
}

// Where a value stands: the ten score lines, of at most eighteen digits,
// and the entries after them.
std::vector<fuzzing::Limit> ScoreLines(const std::vector<std::string>& lines)
{
    std::vector<fuzzing::Limit> limits;
    for (std::size_t i = 1; i < std::min(lines.size(), kTableLines); i += 2) {
        limits.push_back({i, -999999999999999999, 999999999999999999, "a score"});
    }
    for (std::size_t i = kTableLines; i < std::min(lines.size(), kTableLines + kMostEntries); ++i) {
        limits.push_back({i, -kLargestEntry, kLargestEntry, "an entry"});
    }
    return limits;
}

// A byte Windows-1252 leaves undefined shows as U+FFFD and is written as "?".
std::vector<std::string> AsWritten(std::vector<std::string> table)
{
    for (auto& line : table) {
        for (std::size_t at = line.find("\xEF\xBF\xBD"); at != std::string::npos; at = line.find("\xEF\xBF\xBD", at)) {
            line.replace(at, 3, "?");
        }
    }
    return table;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    return fuzzing::MutateValues(data, size, maxSize, seed, {{}, ScoreLines});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    const std::string file = "score.high";
    auto& g = fuzz.with(file, data, size);
    const std::vector<std::string> lines = fuzzing::FileLines(g, file);

    // The page comes up from its navigation icon, and reads the table then.
    g.begin();
    quindaro::Navigate(g, kScorePageIcon);
    auto& page = *g.careerScoreScreen;
    const std::vector<std::string> shown = Table(page);
    for (std::size_t r = 0; r < 10; ++r) {
        const bool taken = 2 * r + 1 < lines.size() && WholeNumber(lines[2 * r + 1]);
        const std::string score = taken ? lines[2 * r + 1] : "0";
        if (shown[2 * r] != (taken ? lines[2 * r] : "") || shown[2 * r + 1] != score) {
            fuzzing::Fail("row " + std::to_string(r + 1) + " shows «" + shown[2 * r] + "» with «" + shown[2 * r + 1] +
                          "», not «" + (taken ? lines[2 * r] : "") + "» with «" + score + "»");
        }
    }

    // Each entry under a name of its own, so that its place among equal
    // scores shows.
    const std::vector<long long> entries = Entries(lines);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const long long v = entries[k];
        const std::vector<std::string> before = Table(page);
        std::size_t beaten = 10;
        for (std::size_t r = 0; r < 10 && beaten == 10; ++r) {
            if (std::stoll(before[2 * r + 1]) < v) beaten = r;
        }
        const std::string name = "Entrada " + std::to_string(k + 1);
        g.career.profile->name = name;
        g.career.score->total = static_cast<double>(v);
        page.Command1_Click();
        const std::vector<std::string> after = Table(page);
        if (beaten == 10) {
            if (after != before) fuzzing::Fail("the entry " + std::to_string(v) + " beat no row yet changed the table");
            continue;
        }
        std::vector<std::string> expected = before;
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(2 * beaten), {name, std::to_string(v)});
        expected.resize(kTableLines);
        if (after != expected) {
            std::size_t at = 0;
            while (after[at] == expected[at]) ++at;
            fuzzing::Fail("the entry " + std::to_string(v) + " belongs in row " + std::to_string(beaten + 1) +
                          "; line " + std::to_string(at + 1) + " shows «" + after[at] + "», not «" + expected[at] + "»");
        }
        const auto written = platform::readTextLines(g.services().userDir / file);
        Check(written.has_value() && *written == AsWritten(after));
    }
    return 0;
}
