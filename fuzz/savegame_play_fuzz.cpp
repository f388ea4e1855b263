// Saved games from the fuzzer, loaded into the game: a file the reader
// takes (and the checks of savegame_checks.h pass) loads and re-saves
// every value it held, as the game takes it, and the re-save saves the
// same again; every navigation icon works, what the career then becomes
// re-saves into a file that is taken again, and the career plays on: a few
// weeks, and through its season's end when that is near. Each file costs
// a tenth of a second or more, so the reader's own fuzzer runs apart. The
// mutation tries the reader's own bounds of each line too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_checks.h"
#include "platform/error.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame_checks.h"
#include "savegame_layout.h"
#include "saved_lines.h"
#include "value_mutator.h"

using fuzzing::Check;

namespace {

// Weeks played on every file that loads; the season's end only when it is
// at most this many matchdays away, to keep each run short.
constexpr int kWeeks = 2;
constexpr int kNearSeasonEnd = 4;
constexpr long kMostActions = 6000;

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    static const fuzzing::FileHints hints = [] {
        fuzzing::FileHints h = fuzzing::SavedGameHints();
        h.bounds = fuzzing::WalkBounds;
        return h;
    }();
    return fuzzing::MutateValues(data, size, maxSize, seed, hints);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static savegame_test::FreeRig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto saved = fuzzing::TakenAndChecked(bytes);
    if (!saved) return 0;

    const auto file = rig.dir() / "fuzz.kvq";
    const auto first = rig.dir() / "first.kvq";
    const auto second = rig.dir() / "second.kvq";
    auto& title = savegame_test::FreeRig::lastTitle();
    // Saving over a file asks first: every save goes where no file stands,
    // and stands there after.
    const auto saveAs = [&](const std::filesystem::path& to) {
        std::filesystem::remove(to);
        rig.save(to);
        Check(std::filesystem::exists(to));
    };
    try {
        savegame_test::WriteBytes(file, bytes);
        title.clear();
        rig.load(file);
        Check(title == "Cargar partida");
        saveAs(first);
        // what the file held, the re-save holds
        if (const auto dropped = fuzzing::DroppedValue(bytes, savegame_test::ReadBytes(first))) {
            fuzzing::Fail("a value the re-save does not keep: " + *dropped);
        }
        title.clear();
        rig.load(first);
        Check(title == "Cargar partida");
        saveAs(second);
        Check(savegame_test::ReadBytes(first) == savegame_test::ReadBytes(second));
        // what the career becomes on its screens saves into a file that loads
        rig.visitEveryScreen();
        saveAs(second);
        title.clear();
        rig.load(second);
        Check(title == "Cargar partida");
    } catch (const platform::GameError&) {
        std::abort();
    }

    // the loaded career plays on
    const int toSeasonEnd = savegame_test::SeasonEndMatchday(saved->lastTeamIndex) - saved->Spieltag;
    const auto played = savegame_test::PlayOn(file, 7, kWeeks, toSeasonEnd <= kNearSeasonEnd, kMostActions);
    if (!played.fault.empty()) std::fprintf(stderr, "played on: %s\n", played.fault.c_str());
    Check(played.fault.empty());
    return 0;
}
