// What the pages showed of a saved career, in a page file beside the save.

#include "savegame/shown_pages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
#include "savegame/saved_game.h"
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

// What one part of a page file shows: its told lines and points.
struct ShownPages {
    std::vector<std::pair<const NamedToldLine*, NewsState::ToldLine>> told;
    std::optional<int> points;
};

// A part read whole: its lines as the file holds them, and what they show.
struct ReadPart {
    PageFilePart part;
    ShownPages pages;
};

// A file's lines as the reader reads them.
std::vector<std::string> LinesOf(std::string_view bytes)
{
    auto lines = platform::splitLines(bytes);
    for (auto& line : lines) line = platform::cp1252ToUtf8(line);
    return lines;
}

// The page file's lines as far as its end proves them whole: all but the
// end line, when that line holds their digest and nothing follows it.
std::optional<std::vector<std::string>> ProvenWhole(std::string_view bytes)
{
    auto lines = LinesOf(bytes);
    if (lines.empty()) return std::nullopt;
    const std::string end = std::move(lines.back());
    lines.pop_back();
    if (end != std::string(kEndName) + DigestOf(lines)) return std::nullopt;
    return lines;
}

// The parts of a page file's lines, each from its mark and digest; nothing
// when any line does not fit.
std::optional<std::vector<ReadPart>> PartsOf(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != kMark) return std::nullopt;
    std::vector<ReadPart> parts;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& name = lines[i];
        if (name == kMark) {
            if (i + 1 >= lines.size()) return std::nullopt;
            parts.push_back({{lines[i + 1], {}}, {}});
            i += 2;
            continue;
        }
        ReadPart& part = parts.back();
        if (const NamedToldLine* told = ToldLineNamed(name)) {
            if (i + 2 >= lines.size()) return std::nullopt;
            part.pages.told.push_back({told, {lines[i + 1], lines[i + 2]}});
            part.part.lines.insert(part.part.lines.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                                   lines.begin() + static_cast<std::ptrdiff_t>(i + 3));
            i += 3;
        } else if (name == kPointsName) {
            if (i + 1 >= lines.size()) return std::nullopt;
            const auto points = platform::parseDecimal(lines[i + 1]);
            if (!points || *points < 0 || *points > kMostPoints || *points != std::floor(*points)) {
                return std::nullopt;
            }
            part.pages.points = static_cast<int>(*points);
            part.part.lines.insert(part.part.lines.end(), {name, lines[i + 1]});
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

// The digest of a saved file's lines, from its bytes.
std::string DigestOfSaved(std::string_view bytes) { return DigestOf(LinesOf(bytes)); }

// What a page file shows beside a save whose lines have `digest`: the last
// part written for them, when the file proves itself whole.
std::optional<ShownPages> Read(std::string_view bytes, const std::string& digest)
{
    const auto whole = ProvenWhole(bytes);
    if (!whole) return std::nullopt;
    auto parts = PartsOf(*whole);
    if (!parts) return std::nullopt;
    for (auto part = parts->rbegin(); part != parts->rend(); ++part) {
        if (part->part.digest == digest) return std::move(part->pages);
    }
    return std::nullopt;
}

// The page file's told lines and points taken into a career loaded from
// a file whose lines have `digest`, when it goes with them.
void Take(Career& c, std::string_view pageFile, const std::string& digest)
{
    const auto pages = Read(pageFile, digest);
    if (!pages) return;
    NewsState& news = *c.news;
    for (const auto& [told, line] : pages->told) news.*told->told = line;
    if (pages->points) c.nationalTeam->endedQualifierPoints = pages->points;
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

// The bytes of the save at `save` as they stand, when it can be read.
std::optional<std::string> SavedBytes(const fs::path& save)
{
    std::error_code ec;
    const auto size = fs::file_size(save, ec);
    if (ec || size > kMaxSavedGameBytes) return std::nullopt;
    std::ifstream in(save, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A page file of the game's removed: a plain file, never a link.
void RemovePageFile(const fs::path& file)
{
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(file, ec))) fs::remove(file, ec);
}

// The lines of a page file of these parts.
std::vector<std::string> FileOf(const std::vector<PageFilePart>& parts)
{
    std::vector<std::string> lines;
    for (const PageFilePart& part : parts) {
        lines.insert(lines.end(), {kMark, part.digest});
        lines.insert(lines.end(), part.lines.begin(), part.lines.end());
    }
    return EndedPageLines(std::move(lines));
}

// The new save's part: what the career's pages show beyond `savedLines`.
PageFilePart PartOf(const Career& c, const std::vector<std::string>& savedLines)
{
    PageFilePart part{DigestOf(AsReadBack(savedLines)), {}};
    const NewsState& news = *c.news;
    for (const NamedToldLine& told : ToldLinesOfTheNews()) {
        const NewsState::ToldLine& line = news.*told.told;
        if (!ToldLineStands(news.*told.saved, line)) continue;
        part.lines.insert(part.lines.end(), {told.name, line.beside, line.text});
    }
    if (const auto points = c.nationalTeam->endedQualifierPoints) {
        part.lines.insert(part.lines.end(), {kPointsName, platform::numText(*points)});
    }
    return part;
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
    PageFilePart part = PartOf(c, savedLines);
    if (part.lines.empty()) return {};
    return FileOf({std::move(part)});
}

std::vector<std::string> EndedPageLines(std::vector<std::string> lines)
{
    const std::string end = std::string(kEndName) + DigestOf(AsReadBack(lines));
    lines.push_back(end);
    return lines;
}

void TakeShownPages(Career& c, std::string_view pageFile, const std::vector<std::string>& savedLines)
{
    Take(c, pageFile, DigestOf(savedLines));
}

PageFileOfASave::PageFileOfASave(Rules& r, const fs::path& save, const std::vector<std::string>& savedLines)
    : r_(r), save_(save), file_(ShownPagesFile(save)), new_(PartOf(r.career, savedLines))
{
    std::error_code ec;
    if (fs::symlink_status(file_, ec).type() == fs::file_type::not_found) {
        ours_ = true;
        return;
    }
    // Only a page file that proves itself whole is the game's: a player's
    // file, even one that opens with the mark, stays as it is.
    const auto bytes = PageFileBytes(file_);
    if (!bytes) return;
    const auto whole = ProvenWhole(*bytes);
    if (!whole || whole->empty() || whole->front() != kMark) return;
    ours_ = true;
    old_ = LinesOf(*bytes);
    if (auto parts = PartsOf(*whole)) {
        for (ReadPart& part : *parts) oldParts_.push_back(std::move(part.part));
    }
}

void PageFileOfASave::Prepare()
{
    if (!ours_) return;
    const bool toldOfNew = std::any_of(oldParts_.begin(), oldParts_.end(),
                                       [&](const PageFilePart& part) { return part.digest == new_.digest; });
    // Nothing in the page file would be taken for the new save, and the new
    // save has nothing more to keep: the file goes once the save stands.
    if (new_.lines.empty() && !toldOfNew) return;
    std::vector<PageFilePart> parts;
    if (!oldParts_.empty()) {
        if (const auto bytes = SavedBytes(save_)) {
            const std::string onTheDisk = DigestOfSaved(*bytes);
            const auto kept = std::find_if(oldParts_.rbegin(), oldParts_.rend(),
                                           [&](const PageFilePart& part) { return part.digest == onTheDisk; });
            if (kept != oldParts_.rend() && kept->digest != new_.digest) parts.push_back(*kept);
        }
    }
    parts.push_back(new_);
    prepared_ = platform::writeTextLines(file_, FileOf(parts), r_.files.calls) == platform::WriteOutcome::Written;
    preparedAlone_ = prepared_ && parts.size() == 1;
}

void PageFileOfASave::PutBack()
{
    if (!prepared_) return;
    if (old_) {
        platform::writeTextLines(file_, *old_, r_.files.calls);
    } else {
        RemovePageFile(file_);
    }
}

bool PageFileOfASave::Finish()
{
    if (!ours_) return new_.lines.empty();
    if (new_.lines.empty()) {
        RemovePageFile(file_);
        return true;
    }
    if (preparedAlone_) return true;
    if (platform::writeTextLines(file_, FileOf({new_}), r_.files.calls) == platform::WriteOutcome::Written) return true;
    // The prepared file still tells the new save's pages, after the old's.
    if (prepared_) return true;
    // What stands there told of a save now written over.
    RemovePageFile(file_);
    return false;
}

void RecallShownPages(Rules& r, const fs::path& save, std::string_view bytes)
{
    const auto pages = PageFileBytes(ShownPagesFile(save));
    if (pages) Take(r.career, *pages, DigestOfSaved(bytes));
}

}  // namespace quindaro
