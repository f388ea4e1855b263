// Saved games from the fuzzer: never a crash or a stop of the game; a file
// that is taken re-saves the same, leaves every navigation icon working,
// what the career then becomes re-saves into a file that is taken again,
// and the career plays on: a few weeks, and through its season's end when
// that is near.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "fuzz_checks.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"

using fuzzing::Check;

namespace {

// Weeks played on every file that loads; the season's end only when it is
// at most this many matchdays away, to keep each run short.
constexpr int kWeeks = 2;
constexpr int kNearSeasonEnd = 4;
constexpr long kMostActions = 6000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static savegame_test::FreeRig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (std::holds_alternative<quindaro::SaveRefusal>(decoded)) return 0;
    const auto& saved = std::get<quindaro::SavedGame>(decoded);
    const std::string again = quindaro::EncodeSavedGame(saved);
    auto back = quindaro::DecodeSavedGame(again);
    Check(std::holds_alternative<quindaro::SavedGame>(back));
    Check(quindaro::EncodeSavedGame(std::get<quindaro::SavedGame>(back)) == again);

    const auto file = rig.dir() / "fuzz.kvq";
    const auto first = rig.dir() / "first.kvq";
    const auto second = rig.dir() / "second.kvq";
    auto& title = savegame_test::FreeRig::lastTitle();
    try {
        savegame_test::WriteBytes(file, bytes);
        title.clear();
        rig.load(file);
        Check(title == " Cargado");
        rig.save(first);
        title.clear();
        rig.load(first);
        Check(title == " Cargado");
        rig.save(second);
        Check(savegame_test::ReadBytes(first) == savegame_test::ReadBytes(second));
        // what the career becomes on its screens saves into a file that loads
        rig.visitEveryScreen();
        rig.save(second);
        title.clear();
        rig.load(second);
        Check(title == " Cargado");
    } catch (const platform::GameError&) {
        std::abort();
    }

    // the loaded career plays on
    const int toSeasonEnd = savegame_test::SeasonEndMatchday(saved.lastTeamIndex) - saved.Spieltag;
    const auto played = savegame_test::PlayOn(file, 7, kWeeks, toSeasonEnd <= kNearSeasonEnd, kMostActions);
    if (!played.fault.empty()) std::fprintf(stderr, "played on: %s\n", played.fault.c_str());
    Check(played.fault.empty());
    return 0;
}
