// A best-of file of any bytes: the page shows the table's ten rows, each
// the file's row when it has a whole-number score, else an empty row at 0;
// an entry then writes back a file that reads as the same table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "fuzz_game.h"
#include "platform/text.h"
#include "top/main_window.h"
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

// Where a value stands: the ten score lines, of at most eighteen digits.
std::vector<fuzzing::Limit> ScoreLines(const std::vector<std::string>& lines)
{
    std::vector<fuzzing::Limit> limits;
    for (std::size_t i = 1; i < std::min<std::size_t>(lines.size(), 20); i += 2) {
        limits.push_back({i, -999999999999999999, 999999999999999999, "a score"});
    }
    return limits;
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

    auto& page = *g.Form6;
    const std::vector<std::string> shown = Table(page);
    for (std::size_t r = 0; r < 10; ++r) {
        const bool taken = 2 * r + 1 < lines.size() && WholeNumber(lines[2 * r + 1]);
        const std::string score = taken ? lines[2 * r + 1] : "0";
        if (shown[2 * r] != (taken ? lines[2 * r] : "") || shown[2 * r + 1] != score) {
            fuzzing::Fail("row " + std::to_string(r + 1) + " shows «" + shown[2 * r] + "» with «" + shown[2 * r + 1] +
                          "», not «" + (taken ? lines[2 * r] : "") + "» with «" + score + "»");
        }
    }

    // An entry of 2000000000: the first row it beats and those below move one
    // down, and the file written reads back as the table on the page.
    std::size_t beaten = 10;
    for (std::size_t r = 0; r < 10 && beaten == 10; ++r) {
        if (platform::val(shown[2 * r + 1]) < 2000000000.0) beaten = r;
    }
    page.score.setCaption("2000000000");
    page.Command1_Click();
    const std::vector<std::string> after = Table(page);
    if (beaten == 10) {
        Check(after == shown);
        return 0;
    }
    for (std::size_t i = 0; i < 2 * beaten; ++i) Check(after[i] == shown[i]);
    Check(after[2 * beaten] == g.Form10->Label41.caption() && after[2 * beaten + 1] == "2000000000");
    for (std::size_t i = 2 * beaten + 2; i < 20; ++i) Check(after[i] == shown[i - 2]);
    // A byte Windows-1252 leaves undefined shows as U+FFFD and is written as "?".
    std::vector<std::string> expected = after;
    for (auto& line : expected) {
        for (std::size_t at = line.find("\xEF\xBF\xBD"); at != std::string::npos; at = line.find("\xEF\xBF\xBD", at)) {
            line.replace(at, 3, "?");
        }
    }
    const auto written = platform::readTextLines(g.services().userDir / file);
    Check(written.has_value() && *written == expected);
    return 0;
}
