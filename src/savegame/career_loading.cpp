#include "savegame/career_loading.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "career/league.h"
#include "career/league_files.h"
#include "game/fresh_career.h"
#include "game/rules.h"
#include "savegame/career_state.h"
#include "savegame/shown_pages.h"

namespace quindaro {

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

platform::WriteOutcome SaveCareerTo(Rules& r, const std::filesystem::path& file)
{
    const auto lines = SavedGameLines(CaptureCareer(r));
    const auto outcome = platform::writeTextLines(file, lines, r.files.calls);
    if (outcome == platform::WriteOutcome::Written) KeepShownPages(r, file, lines);
    return outcome;
}

}  // namespace quindaro
