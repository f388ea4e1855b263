#include "savegame/career_loading.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "career/league.h"
#include "career/league_files.h"
#include "game/fresh_career.h"
#include "game/rules.h"
#include "savegame/career_state.h"
#include "savegame/shown_pages.h"

namespace quindaro {

namespace {

namespace fs = std::filesystem;

// The name a save's new file has until it is renamed over the save or its
// page file (platform/text.h writeTextLines): ".<name>.<six letters>.tmp".
constexpr std::size_t kNewFileMarks = 6;
constexpr std::string_view kNewFileLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kNewFileEnd = ".tmp";

bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    if (text.size() < end.size()) return false;
    text.remove_prefix(text.size() - end.size());
    return std::equal(text.begin(), text.end(), end.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The new file of a save, of its page file, or of `save` itself (whatever
// its name ends in), by its name alone.
bool NewFileOfASave(std::string_view name, const std::string& save)
{
    if (name.size() <= 1 + 1 + kNewFileMarks + kNewFileEnd.size() || name.front() != '.' || !name.ends_with(kNewFileEnd)) {
        return false;
    }
    name.remove_suffix(kNewFileEnd.size());
    const std::string_view marks = name.substr(name.size() - kNewFileMarks);
    if (marks.find_first_not_of(kNewFileLetters) != std::string_view::npos) return false;
    name.remove_suffix(kNewFileMarks);
    if (!name.ends_with('.')) return false;
    name = name.substr(1, name.size() - 2);
    if (name.ends_with(".paginas")) name.remove_suffix(std::string_view(".paginas").size());
    return EndsWithNoCase(name, ".kvq") || name == save;
}

// The new files that saves stopped half-way left in the folder of `save`:
// plain files under those names only, never a link or a folder.
void RemoveStoppedSavesFiles(const fs::path& save)
{
    const fs::path pageFile = ShownPagesFile(save);
    const std::string name = pageFile.stem().string();
    std::error_code ec;
    for (fs::directory_iterator it(pageFile.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!NewFileOfASave(it->path().filename().string(), name)) continue;
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(it->path(), ignored))) fs::remove(it->path(), ignored);
    }
}

}  // namespace

CareerLoaded LoadSavedCareer(Rules& r, const std::filesystem::path& file)
{
    using Outcome = CareerLoaded::Outcome;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {Outcome::Unread, {}};
    if (size > kMaxSavedGameBytes) return {Outcome::Refused, {0, "es demasiado grande para ser una partida guardada"}};
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return {Outcome::Unread, {}};
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return {Outcome::Unread, {}};
    }
    auto decoded = DecodeSavedGame(bytes);
    if (auto* refusal = std::get_if<SaveRefusal>(&decoded)) {
        if (refusal->line == 1) return {Outcome::NoSavedGame, {}};
        return {Outcome::Refused, std::move(*refusal)};
    }
    const SavedGame& saved = std::get<SavedGame>(decoded);
    // The fixed pools come from the default league's file, read before
    // anything changes.
    const LeagueFileData pools = ReadLeagueFile(r, kLeagueCountries[0].leagueFile);
    r.career = FreshCareer();
    TakeSavedCareer(r, saved, pools);
    RecallShownPages(r, file, bytes);
    return {};
}

CareerSaved SaveCareerTo(Rules& r, const std::filesystem::path& file)
{
    const auto lines = SavedGameLines(CaptureCareer(r));
    PageFileOfASave pages(r, file, lines);
    pages.Prepare();
    const auto outcome = platform::writeTextLines(file, lines, r.files.calls);
    if (outcome != platform::WriteOutcome::Written) {
        pages.PutBack();
        return {outcome, false};
    }
    const bool kept = pages.Finish();
    RemoveStoppedSavesFiles(file);
    return {outcome, !kept};
}

}  // namespace quindaro
