#pragma once
// A saved game read into the rules' rig and written from it by the rules
// alone, as the main window's entries do it around their dialogs and
// messages (savegame/save_load.cpp): for a saved-game test that only reads
// and writes a file and compares.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "career/league_files.h"
#include "game/fresh_career.h"
#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/career_state.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "savegame/shown_pages.h"
#include "support/rules_rig.h"

namespace savegame_test {

// The file read and checked whole; taken, it becomes the running career as
// a load makes it: a fresh career, the fixed pools from the default
// league's file, then the file's lines. A refusal leaves the career as it
// was and comes back.
inline std::optional<quindaro::SaveRefusal> LoadInto(testing_support::RulesRig& rig, const std::filesystem::path& file)
{
    const std::string bytes = ReadBytes(file);
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (const auto* refusal = std::get_if<quindaro::SaveRefusal>(&decoded)) return *refusal;
    const quindaro::LeagueFileData pools = quindaro::ReadLeagueFile(rig.rules(), quindaro::kLeagueCountries[0].leagueFile);
    rig.career = quindaro::FreshCareer();
    quindaro::TakeSavedCareer(rig.rules(), std::get<quindaro::SavedGame>(decoded), pools);
    quindaro::RecallShownPages(rig.rules(), file, bytes);
    return std::nullopt;
}

// The running career written into `file` as a save writes it, its page
// file beside it; true when the file stands complete.
inline bool SaveFrom(testing_support::RulesRig& rig, const std::filesystem::path& file)
{
    return quindaro::SaveCareerTo(rig.rules(), file).outcome == platform::WriteOutcome::Written;
}

}  // namespace savegame_test
