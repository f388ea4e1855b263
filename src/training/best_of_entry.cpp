// The best-of table: read from the user's file, rewritten whole at each
// entry that beats a row.

#include "training/best_of_entry.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "game/message_picture.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/profile.h"
#include "state/score.h"

namespace quindaro {

namespace {
// Each row takes two lines, a name and then its score, so the table's line list is twice its row
// count.
constexpr int kRows = BestOfState::kRows;
constexpr int kLines = 2 * kRows;

// A score line: an optional minus and one to eighteen digits.
bool IsWholeNumber(const std::string& text)
{
    // A leading minus is skipped before the digits are counted, and an empty text has no digits
    // and fails. For example, "-42" has start 1 and two digits, so it passes, while "-" alone has
    // none and fails. Eighteen digits keep the value within a long long.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    return digits >= 1 && digits <= 18 &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The user's copy lives in the user folder. ReadBestOf looks for the shipped copy under the same
// name in the program folder.
std::filesystem::path BestOfFile(const RuleFiles& files) { return files.userDir / "score.high"; }
}  // namespace

void EnableBestOfEntry(Rules& r)
{
    // The entry opens only on a successful read. On a failed read, ReadBestOf has already closed
    // it.
    ReadBestOfForThePage(r);
    if (r.career.bestOf->readable) r.career.score->bestOfOpen = true;
}

int EnterBestOf(BestOfState& table, const std::string& name, long long score)
{
    auto& lines = table.lines;
    // Padding to kLines first gives every row a score line to compare. The insert adds two lines,
    // and the second resize drops the last row's pair. The comparison is strict, so a tie does not
    // take a row: with rows 90, 80, 70, an entry of 80 passes rows 0 and 1 and takes row 2.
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
        // Each row is judged on its own, so one bad row leaves the later good rows in place. A
        // rejected row keeps its default empty name and gets the score "0".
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
    // symlink_status counts any link at the user path as present, so the shipped copy never
    // overwrites it. is_regular_file then follows the link, so a dangling link, a folder or a
    // failed query yields nullopt.
    if (std::filesystem::symlink_status(userFile, ec).type() != std::filesystem::file_type::not_found) {
        // The player's own records: read, or left alone.
        if (!std::filesystem::is_regular_file(userFile, ec)) return std::nullopt;
        return platform::readTextLines(userFile);
    }
    auto shipped = platform::readTextLines(shippedFile);
    // When neither file can be read, an empty list still counts as readable, and BestOfRows turns
    // it into empty names with "0".
    if (!shipped) return std::vector<std::string>{};
    std::filesystem::create_directories(userFile.parent_path(), ec);
    // The write's result is not checked. The shipped lines are returned either way, so an
    // unwritten copy is tried again at the next read.
    platform::writeTextLinesAtomic(userFile, *shipped, calls);
    return *shipped;
}

bool ReadBestOf(Rules& r)
{
    const auto lines = ReadUserBestOfFile(BestOfFile(r.files), r.files.programDir / "score.high", r.files.calls);
    BestOfState& table = *r.career.bestOf;
    // nullopt comes only from a user file that is present but cannot be read.
    table.readable = lines.has_value();
    table.lines = BestOfRows(lines.value_or(std::vector<std::string>{}));
    if (!table.readable) r.career.score->bestOfOpen = false;
    return table.readable;
}

void ReadBestOfForThePage(Rules& r)
{
    // A successful read returns before the flag is looked at. The flag is kept in the session, so
    // the message appears at most once per run.
    if (ReadBestOf(r) || r.session.bestOfUnreadableTold) return;
    r.session.bestOfUnreadableTold = true;
    r.port.tell("No se ha podido leer la lista de los mejores del archivo «" + BestOfFileName(r.files) +
                    "». La lista se muestra vacía, no puedes entrar en ella y el archivo se queda como está.",
                kBestOfTitle, MessagePicture::OnePlayer);
}

BestOfEntry EnterTheCareerInBestOf(Rules& r)
{
    CareerScoreState& s = *r.career.score;
    BestOfState& table = *r.career.bestOf;
    if (!table.readable) {
        s.bestOfOpen = false;
        return BestOfEntry::Closed;
    }
    // The total is floored once. The same whole value becomes the week's score and the entered
    // score, and TellBestOfOutOfReach later quotes the entered score.
    const long long v = platform::floorInt(s.total);
    s.weekScore = static_cast<double>(v);
    s.enteredScore = static_cast<double>(v);
    // BeatsNone leaves bestOfOpen as it was, so the button stays usable.
    if (EnterBestOf(table, r.career.profile->name, v) < 0) return BestOfEntry::BeatsNone;
    std::error_code ec;
    std::filesystem::create_directories(BestOfFile(r.files).parent_path(), ec);
    // The table in memory already holds the new row whether or not the write succeeds. Only the
    // returned outcome tells the two cases apart.
    const bool written = platform::writeTextLinesAtomic(BestOfFile(r.files), table.lines, r.files.calls);
    s.bestOfOpen = false;
    return written ? BestOfEntry::Entered : BestOfEntry::EnteredUnsaved;
}

std::string BestOfFileName(const RuleFiles& files) { return BestOfFile(files).string(); }

}  // namespace quindaro
