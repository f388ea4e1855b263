// Saved games from the fuzzer: never a crash or a stop of the game; a file
// that is taken re-saves the same, leaves every navigation icon working,
// what the career then becomes re-saves into a file that is taken again,
// and the career plays on: a few weeks, and through its season's end when
// that is near.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// What a user editing the file, or a flipped digit, puts on one line.
constexpr std::string_view kLineWords[] = {"", "-", "nan", "inf", "x", "frei", "libre", "True", "False", "neue Version"};
constexpr int kLineNumbers[] = {0,  1,   -1,  2,   3,   4,   5,   6,    7,    8,     9,     10,     17,
                                19, 20,  31,  35,  36,  37,  39,  40,   99,   100,   120,   121,    150,
                                180, 200, 999, 1000, 100000, 2500000, 32767, -32768};

// One line of the file replaced by a word or a number, framed as the game
// frames whole numbers or plain; the rest is left as it was.
std::string ReplaceOneLine(const std::string& bytes, std::mt19937& rng)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '\n') starts.push_back(i + 1);
    }
    const std::size_t k = rng() % starts.size();
    const std::size_t from = starts[k];
    std::size_t to = bytes.find('\r', from);
    if (to == std::string::npos || (k + 1 < starts.size() && to > starts[k + 1])) {
        to = k + 1 < starts.size() ? starts[k + 1] - 1 : bytes.size();
    }
    std::string value;
    switch (rng() % 3) {
    case 0: value = kLineWords[rng() % std::size(kLineWords)]; break;
    case 1: {
        const int n = kLineNumbers[rng() % std::size(kLineNumbers)];
        value = rng() % 2 == 0 ? std::to_string(n) : (n < 0 ? std::to_string(n) : " " + std::to_string(n)) + " ";
        break;
    }
    default: value = std::to_string(static_cast<int>(rng() % 1001) - 500); break;
    }
    return bytes.substr(0, from) + value + bytes.substr(to);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half the time libFuzzer's own byte-wise mutations, half the time one
// line's value changed as a whole, so a value far from the saved one is
// reached in a single step.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    std::mt19937 rng(seed);
    if (size == 0 || rng() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string changed = ReplaceOneLine(std::string(reinterpret_cast<const char*>(data), size), rng);
    if (changed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, changed.data(), changed.size());
    return changed.size();
}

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
        Check(title == "Cargar partida");
        rig.save(first);
        title.clear();
        rig.load(first);
        Check(title == "Cargar partida");
        rig.save(second);
        Check(savegame_test::ReadBytes(first) == savegame_test::ReadBytes(second));
        // what the career becomes on its screens saves into a file that loads
        rig.visitEveryScreen();
        rig.save(second);
        title.clear();
        rig.load(second);
        Check(title == "Cargar partida");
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
