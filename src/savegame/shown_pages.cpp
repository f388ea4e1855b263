// What the pages showed of a saved career, in a page file beside the save.

#include "savegame/shown_pages.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "game/rules.h"
#include "life/news.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/news.h"

namespace quindaro {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMark = "KWP paginas";
constexpr const char* kPointsName = "puntos";
// The last line: the digest of every line above it, so that a page file
// cut short, edited or padded is no page file.
constexpr std::string_view kEndName = "fin ";
constexpr const char* kSuffix = ".paginas";
// A page file holds a few lines; anything larger is none.
constexpr std::uintmax_t kMostBytes = 64 * 1024;
// The points a qualification can reach, with room to spare.
constexpr double kMostPoints = 999;

// FNV-1a over the lines as the reader reads them, each ended by a line
// feed: the same on every machine.
std::string DigestOf(const std::vector<std::string>& lines)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const std::string& line : lines) {
        for (const unsigned char c : line + '\n') {
            h ^= c;
            h *= 1099511628211ULL;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A line as the file gives it back once written: what Windows-1252 cannot
// hold does not come back.
std::vector<std::string> AsReadBack(const std::vector<std::string>& written)
{
    std::vector<std::string> lines;
    lines.reserve(written.size());
    for (const std::string& line : written) lines.push_back(platform::cp1252ToUtf8(platform::utf8ToCp1252(line)));
    return lines;
}

const NamedToldLine* ToldLineNamed(const std::string& name)
{
    for (const NamedToldLine& told : ToldLinesOfTheNews()) {
        if (name == told.name) return &told;
    }
    return nullptr;
}

// A page file read whole: its told lines and points, or nothing when any
// line does not fit.
struct ShownPages {
    std::vector<std::pair<const NamedToldLine*, NewsState::ToldLine>> told;
    std::optional<int> points;
};

// The page file's lines as far as its end proves them whole: all but the
// end line, when that line holds their digest and nothing follows it.
std::optional<std::vector<std::string>> ProvenWhole(std::string_view bytes)
{
    auto lines = platform::splitLines(bytes);
    for (auto& line : lines) line = platform::cp1252ToUtf8(line);
    if (lines.empty()) return std::nullopt;
    const std::string end = std::move(lines.back());
    lines.pop_back();
    if (end != std::string(kEndName) + DigestOf(lines)) return std::nullopt;
    return lines;
}

std::optional<ShownPages> Read(std::string_view bytes, const std::vector<std::string>& savedLines)
{
    const auto whole = ProvenWhole(bytes);
    if (!whole) return std::nullopt;
    const std::vector<std::string>& lines = *whole;
    if (lines.size() < 2 || lines[0] != kMark || lines[1] != DigestOf(savedLines)) return std::nullopt;
    ShownPages pages;
    for (std::size_t i = 2; i < lines.size();) {
        const std::string& name = lines[i];
        if (const NamedToldLine* told = ToldLineNamed(name)) {
            if (i + 2 >= lines.size()) return std::nullopt;
            pages.told.push_back({told, {lines[i + 1], lines[i + 2]}});
            i += 3;
        } else if (name == kPointsName) {
            if (i + 1 >= lines.size()) return std::nullopt;
            const auto points = platform::parseDecimal(lines[i + 1]);
            if (!points || *points < 0 || *points > kMostPoints || *points != std::floor(*points)) {
                return std::nullopt;
            }
            pages.points = static_cast<int>(*points);
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return pages;
}

// A plain file at the name itself, not a link nor what a link leads to,
// of a page file's size at most.
bool PlainSmallFile(const fs::path& file)
{
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    const auto size = fs::file_size(file, ec);
    return !ec && size <= kMostBytes;
}

// The bytes of the page file at `file`, read at the name itself.
std::optional<std::string> PageFileBytes(const fs::path& file)
{
    if (!PlainSmallFile(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || bytes.size() > kMostBytes) return std::nullopt;
    return bytes;
}

// Nothing at `file`, or a page file a save wrote (of this version or the
// one before): a save may write over it or remove it. A link, even one
// that leads nowhere or to itself, is the user's.
bool OursOrNone(const fs::path& file)
{
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return true;
    const auto bytes = PageFileBytes(file);
    if (!bytes) return false;
    const auto lines = platform::splitLines(*bytes);
    return !lines.empty() && lines.front() == kMark;
}

}  // namespace

fs::path ShownPagesFile(const fs::path& save)
{
    std::error_code ec;
    fs::path file = fs::weakly_canonical(save, ec);
    if (ec) file = save;
    file += kSuffix;
    return file;
}

std::vector<std::string> ShownPagesLines(const Career& c, const std::vector<std::string>& savedLines)
{
    std::vector<std::string> lines = {kMark, DigestOf(AsReadBack(savedLines))};
    const NewsState& news = *c.news;
    for (const NamedToldLine& told : ToldLinesOfTheNews()) {
        const NewsState::ToldLine& line = news.*told.told;
        if (!ToldLineStands(news.*told.saved, line)) continue;
        lines.insert(lines.end(), {told.name, line.beside, line.text});
    }
    if (const auto points = c.nationalTeam->endedQualifierPoints) {
        lines.insert(lines.end(), {kPointsName, platform::numText(*points)});
    }
    if (lines.size() == 2) return {};
    return EndedPageLines(std::move(lines));
}

std::vector<std::string> EndedPageLines(std::vector<std::string> lines)
{
    const std::string end = std::string(kEndName) + DigestOf(AsReadBack(lines));
    lines.push_back(end);
    return lines;
}

void TakeShownPages(Career& c, std::string_view pageFile, const std::vector<std::string>& savedLines)
{
    const auto pages = Read(pageFile, savedLines);
    if (!pages) return;
    NewsState& news = *c.news;
    for (const auto& [told, line] : pages->told) news.*told->told = line;
    if (pages->points) c.nationalTeam->endedQualifierPoints = pages->points;
}

void KeepShownPages(Rules& r, const fs::path& save, const std::vector<std::string>& savedLines)
{
    const fs::path file = ShownPagesFile(save);
    if (!OursOrNone(file)) return;
    // An earlier save's page file goes first: its file's lines may read the
    // same as these while its pages told otherwise.
    std::error_code ec;
    fs::remove(file, ec);
    const auto lines = ShownPagesLines(r.career, savedLines);
    if (!lines.empty()) platform::writeTextLines(file, lines, r.files.calls);
}

void RecallShownPages(Rules& r, const fs::path& save, std::string_view bytes)
{
    const auto pages = PageFileBytes(ShownPagesFile(save));
    if (!pages) return;
    auto saved = platform::splitLines(bytes);
    for (auto& line : saved) line = platform::cp1252ToUtf8(line);
    TakeShownPages(r.career, *pages, saved);
}

}  // namespace quindaro
