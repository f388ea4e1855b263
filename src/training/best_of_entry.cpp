// The best-of table: read from the user's file, rewritten whole at each
// entry that beats a row.

#include "training/best_of_entry.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "game/game.h"
#include "platform/text.h"
#include "state/profile.h"
#include "state/score.h"
#include "training/career_score_screen.h"

namespace quindaro {

namespace {
constexpr int kRows = BestOfState::kRows;
constexpr int kLines = 2 * kRows;

// A score line: an optional minus and one to eighteen digits.
bool IsWholeNumber(const std::string& text)
{
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    return digits >= 1 && digits <= 18 &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::filesystem::path BestOfFile(Game& g) { return g.services().userDir / "score.high"; }
}  // namespace

void EnableBestOfEntry(Game& g)
{
    ReadBestOfForThePage(g);
    if (g.career.bestOf->readable) g.career.score->bestOfOpen = true;
}

int EnterBestOf(BestOfState& table, const std::string& name, long long score)
{
    auto& lines = table.lines;
    lines.resize(kLines);
    for (int r = 0; r < kRows; ++r) {
        const auto at = static_cast<std::size_t>(2 * r);
        if (platform::val(lines[at + 1]) < static_cast<double>(score)) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), {name, std::to_string(score)});
            lines.resize(kLines);
            return r;
        }
    }
    return -1;
}

std::vector<std::string> BestOfRows(const std::vector<std::string>& fileLines)
{
    std::vector<std::string> rows(kLines);
    for (int r = 0; r < kRows; ++r) {
        const auto name = static_cast<std::size_t>(2 * r);
        if (name + 1 < fileLines.size() && IsWholeNumber(fileLines[name + 1])) {
            rows[name] = fileLines[name];
            rows[name + 1] = fileLines[name + 1];
        } else {
            rows[name + 1] = "0";
        }
    }
    return rows;
}

std::optional<std::vector<std::string>> ReadUserBestOfFile(const std::filesystem::path& userFile,
                                                           const std::filesystem::path& shippedFile,
                                                           platform::FileCalls& calls)
{
    std::error_code ec;
    if (std::filesystem::symlink_status(userFile, ec).type() != std::filesystem::file_type::not_found) {
        // The player's own records: read, or left alone.
        if (!std::filesystem::is_regular_file(userFile, ec)) return std::nullopt;
        return platform::readTextLines(userFile);
    }
    auto shipped = platform::readTextLines(shippedFile);
    if (!shipped) return std::vector<std::string>{};
    std::filesystem::create_directories(userFile.parent_path(), ec);
    platform::writeTextLinesAtomic(userFile, *shipped, calls);
    return *shipped;
}

bool ReadBestOf(Game& g)
{
    const auto lines = ReadUserBestOfFile(BestOfFile(g), g.services().programDir / "score.high", g.services().files);
    BestOfState& table = *g.career.bestOf;
    table.readable = lines.has_value();
    table.lines = BestOfRows(lines.value_or(std::vector<std::string>{}));
    if (!table.readable) g.career.score->bestOfOpen = false;
    return table.readable;
}

void ReadBestOfForThePage(Game& g)
{
    if (!ReadBestOf(g)) g.careerScoreScreen->TellBestOfUnreadable();
}

BestOfEntry EnterTheCareerInBestOf(Game& g)
{
    CareerScoreState& s = *g.career.score;
    BestOfState& table = *g.career.bestOf;
    if (!table.readable) {
        s.bestOfOpen = false;
        return BestOfEntry::Closed;
    }
    const long long v = platform::floorInt(s.total);
    s.weekScore = static_cast<double>(v);
    s.enteredScore = static_cast<double>(v);
    if (EnterBestOf(table, g.career.profile->name, v) < 0) return BestOfEntry::BeatsNone;
    std::error_code ec;
    std::filesystem::create_directories(BestOfFile(g).parent_path(), ec);
    const bool written = platform::writeTextLinesAtomic(BestOfFile(g), table.lines, g.services().files);
    s.bestOfOpen = false;
    return written ? BestOfEntry::Entered : BestOfEntry::EnteredUnsaved;
}

std::string BestOfFileName(Game& g) { return BestOfFile(g).string(); }

}  // namespace quindaro
