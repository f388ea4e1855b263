// Saved games from the fuzzer: never a crash or a stop of the game; a file
// that is taken holds only values a player can meet, re-saves the same, leaves every navigation icon working,
// what the career then becomes re-saves into a file that is taken again,
// and the career plays on: a few weeks, and through its season's end when
// that is near.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz_checks.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/free_rig.h"
#include "savegame/play_on.h"
#include "savegame/saved_game.h"
#include "value_mutator.h"

using fuzzing::Check;

namespace {

// Weeks played on every file that loads; the season's end only when it is
// at most this many matchdays away, to keep each run short.
constexpr int kWeeks = 2;
constexpr int kNearSeasonEnd = 4;
constexpr long kMostActions = 6000;

// Words a user editing the file, or an older game, puts on a line.
constexpr std::string_view kLineWords[] = {"frei", "libre", "True", "False", "neue Version", "KWP", "Spielst\xe4rken"};

// The season's last matchday by the league's clubs.
constexpr std::pair<int, int> kSeasonEnd[] = {{10, 37}, {18, 35}, {20, 39}};

// A line's number as the game takes a whole number: rounded half to even.
std::optional<long long> Number(const std::vector<std::string>& lines, int line)
{
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return std::nullopt;
    const auto d = platform::parseDecimal(lines[static_cast<std::size_t>(line - 1)]);
    if (!d) return std::nullopt;
    return platform::roundHalfEven(*d);
}

// The limits a player meets in a career, where they stand in the save at
// hand (lines counted from 1 as the game counts them, anchored where the
// league's size puts the blocks): a taken save keeps every one.
std::vector<fuzzing::Limit> CareerLimits(const std::vector<std::string>& lines)
{
    std::vector<fuzzing::Limit> limits;
    const auto last = Number(lines, 632);
    if (!last) return limits;
    const int clubs = static_cast<int>(*last) + 1;
    const auto season = std::find_if(std::begin(kSeasonEnd), std::end(kSeasonEnd),
                                     [clubs](const auto& s) { return s.first == clubs; });
    if (season == std::end(kSeasonEnd)) return limits;
    const int end = season->second;
    const int p = quindaro::SavedP(clubs);
    const int q = quindaro::SavedQ(clubs);
    const auto add = [&](int line, long long lo, long long hi, const char* what) {
        limits.push_back({static_cast<std::size_t>(line - 1), lo, hi, what});
    };
    add(p + 4, 17, 39, "the age");
    add(q + 174, 17, 39, "the age");
    add(q + 153, 0, end, "the matchday");
    add(q + 158, 0, 6, "the cup rounds");
    add(q + 165, 0, 7, "the European ties drawn");
    const auto matchday = Number(lines, q + 153);
    if (matchday) {
        // 3 points a matchday at most
        for (int i = 0; i < clubs; ++i) {
            add(p + 170 + 5 * i, 0, 3 * *matchday, "the points");
            add(p + 171 + 5 * i, 0, 3 * *matchday, "the points");
        }
        // no more cup wins than rounds, but on the first and the last
        // matchday, when a season hands over to the next
        if (const auto rounds = Number(lines, q + 158)) {
            add(q + 163, 0, *matchday != 0 && *matchday != end ? *rounds : 6, "the cup wins");
        }
        if (const auto ties = Number(lines, q + 165)) {
            add(q + 159, 0, *ties, "the European ties played");
            add(q + 164, 0, *matchday != 0 ? *ties : 7, "the European wins");
        }
    }
    // the share depot, in the files that have one: the money holds the
    // value of 2 500 000 of each share at the highest price, 100 000
    if (lines.size() >= static_cast<std::size_t>(quindaro::SavedLines(clubs, 2))) {
        for (int k = 0; k < 4; ++k) {
            add(q + 206 + 4 * k, 0, 2500000, "the shares held");
            for (int i = 1; i < 4; ++i) add(q + 206 + 4 * k + i, 1, 100000, "a share price");
        }
    }
    return limits;
}

// A taken save holds only what a player can meet.
void CheckCareerLimits(const std::vector<std::string>& lines)
{
    for (const fuzzing::Limit& l : CareerLimits(lines)) {
        const auto v = Number(lines, static_cast<int>(l.line) + 1);
        if (v && *v >= l.lo && *v <= l.hi) continue;
        fuzzing::Fail("a save taken with «" + lines[l.line] + "» on line " + std::to_string(l.line + 1) + ": " +
                      l.what + " within " + std::to_string(l.lo) + " to " + std::to_string(l.hi));
    }
}

const fuzzing::FileHints kHints{{std::begin(kLineWords), std::end(kLineWords)}, CareerLimits};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    return fuzzing::MutateValues(data, size, maxSize, seed, kHints);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static savegame_test::FreeRig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (std::holds_alternative<quindaro::SaveRefusal>(decoded)) return 0;
    const auto& saved = std::get<quindaro::SavedGame>(decoded);
    CheckCareerLimits(platform::splitLines(bytes));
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
