// Saved games from the fuzzer: never a crash or a stop of the game; a file
// that is taken re-saves the same, leaves every navigation icon working, and
// what the career then becomes re-saves into a file that is taken again.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/saved_game.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static savegame_test::FreeRig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (std::holds_alternative<quindaro::SaveRefusal>(decoded)) return 0;
    const std::string again = quindaro::EncodeSavedGame(std::get<quindaro::SavedGame>(decoded));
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
    return 0;
}
