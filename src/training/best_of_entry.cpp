// The best-of table: read when the career score page loads, rewritten whole
// at each entry that beats a row.

#include "training/best_of_entry.h"

#include <algorithm>
#include <cctype>

#include "frame/message_box.h"
#include "game/game.h"
#include "platform/text.h"
#include "training/career_score_screen.h"

namespace quindaro {

namespace {
constexpr int kRows = 10;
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
    if (g.Form6->bestOfReadable) g.career.score.bestOfOpen = true;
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

void CareerScoreScreen::Form_Load()
{
    const auto lines = ReadUserBestOfFile(BestOfFile(g_), g_.services().programDir / "score.high",
                                          g_.services().files);
    bestOfReadable = lines.has_value();
    const auto rows = BestOfRows(lines.value_or(std::vector<std::string>{}));
    for (int i = 0; i < kLines; ++i) Label2[i].setCaption(rows[static_cast<std::size_t>(i)]);
    if (!bestOfReadable) g_.career.score.bestOfOpen = false;
    ShowScore();
    if (!bestOfReadable && !bestOfUnreadableTold_) {
        bestOfUnreadableTold_ = true;
        ShowMessage(g_, "No se ha podido leer la lista de los mejores en " + BestOfFile(g_).string() +
                            ". El juego sigue sin entradas en la lista y el archivo se deja como está.",
                    kBestOfTitle, 9);
    }
}

void CareerScoreScreen::Command1_Click()
{
    CareerScoreState& s = g_.career.score;
    if (!bestOfReadable) {
        s.bestOfOpen = false;
        ShowScore();
        return;
    }
    const long long v = platform::floorInt(s.total);
    s.weekScore = static_cast<double>(v);
    s.enteredScore = static_cast<double>(v);
    int beaten = -1;
    for (int r = 0; r < kRows; ++r) {
        if (platform::val(Label2[2 * r + 1].caption()) < static_cast<double>(v)) {
            beaten = r;
            break;
        }
    }
    if (beaten < 0) return;
    for (int i = kLines + 1; i >= 2 * beaten + 2; --i) Label2[i].setCaption(Label2[i - 2].caption());
    Label2[2 * beaten].setCaption(g_.career.profile.name);
    Label2[2 * beaten + 1].setCaption(std::to_string(v));
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(Label2[i].caption());
    std::error_code ec;
    std::filesystem::create_directories(BestOfFile(g_).parent_path(), ec);
    if (!platform::writeTextLinesAtomic(BestOfFile(g_), lines, g_.services().files)) {
        ShowMessage(g_, "No se ha podido guardar la lista de los mejores en " + BestOfFile(g_).string() +
                            ". La lista de esta pantalla sí cuenta la entrada.",
                    kBestOfTitle, 9);
    }
    s.bestOfOpen = false;
    ShowScore();
}

}  // namespace quindaro
