// What the game writes, it loads: careers in every league, saved after
// every press of the player's through the game's writer and read back
// through its reader. Nothing is refused, no value has to be brought into
// range, and what is read back saves the same lines. At each screen's first
// appearance in a season the file is loaded into a second game as the main
// window loads it, and that game saves the same lines too.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "career/league_files.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/saved_game.h"
#include "support/soak_player.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

struct Walked {
    long states = 0;
    long loads = 0;
    long refused = 0;
    long guarded = 0;
    long differing = 0;
    int seasonEnds = 0;
    std::string first;  // the first fault, with where it happened
};

// " line 813: «80» → «79»" for each line that differs.
std::string Differences(const std::vector<std::string>& saved, const std::vector<std::string>& again)
{
    if (saved.size() != again.size()) return " " + std::to_string(again.size()) + " lines";
    std::string out;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != again[i]) out += " line " + std::to_string(i + 1) + ": «" + saved[i] + "» → «" + again[i] + "»";
    }
    return out;
}

// The state the player stands in, saved and read back; loaded into
// `second` too when `intoSecondGame`.
void SaveAndRead(reliability::SoakPlayer& player, savegame_test::FreeRig& second, bool intoSecondGame, Walked& w)
{
    ++w.states;
    auto& g = player.g();
    int guarded = 0;
    const auto lines = quindaro::SavedGameLines(quindaro::CaptureCareer(g), &guarded);
    auto fault = [&](long& count, const std::string& what) {
        ++count;
        if (!w.first.empty()) return;
        w.first = what + " in season " + std::to_string(player.season()) + ", matchday " +
                  std::to_string(g.Form2->Spieltag) + ", on " + g.stage().zOrder().back()->name() + "\n" +
                  player.lastActions();
    };
    if (guarded != 0) fault(w.guarded, std::to_string(guarded) + " values brought into range");
    const auto read = quindaro::ParseSavedGameLines(lines);
    if (const auto* refusal = std::get_if<quindaro::SaveRefusal>(&read)) {
        return fault(w.refused, "refused at line " + std::to_string(refusal->line) + ": " + refusal->reason);
    }
    const auto& saved = std::get<quindaro::SavedGame>(read);
    if (const auto again = quindaro::SavedGameLines(saved); again != lines) {
        return fault(w.differing, "read back, it saves other lines:" + Differences(lines, again));
    }
    if (!intoSecondGame) return;
    ++w.loads;
    const auto file = second.dir() / "press.kvq";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << quindaro::EncodeSavedGame(saved);
    }
    savegame_test::FreeRig::lastTitle().clear();
    second.load(file);
    if (savegame_test::FreeRig::lastTitle() != "Cargar partida") {
        return fault(w.refused, "the second game did not load it: " + savegame_test::FreeRig::lastTitle());
    }
    if (const auto again = quindaro::SavedGameLines(quindaro::CaptureCareer(second.g())); again != lines) {
        fault(w.differing, "loaded into a second game, it saves other lines:" + Differences(lines, again));
    }
}

// One career in `country` with the strongest club, until `seasons` season
// ends have passed or the rules end it.
Walked Walk(int country, std::uint64_t seed, int seasons)
{
    Walked w;
    reliability::SoakPlayer player(seed, country, -1);
    savegame_test::FreeRig second;
    // The actions under way, innermost last: a box answered inside a
    // handler is no state the player stands in. The match clock's ticks
    // are time passing, not presses.
    std::vector<bool> underWay;
    player.onAction = [&](const std::string& action) {
        underWay.push_back(action != "the match clock runs" && !action.starts_with("wait"));
    };
    std::set<std::tuple<int, int, std::string>> loadedOn;  // season, a stretch of matchdays, screen
    player.onTimed = [&](const std::string&, long) {
        const bool press = underWay.back();
        underWay.pop_back();
        if (!underWay.empty() || !press) return;
        const std::string top = player.g().stage().zOrder().back()->name();
        const int stretch = player.g().Form2->Spieltag / 8;
        SaveAndRead(player, second, loadedOn.insert({player.season(), stretch, top}).second, w);
    };
    player.onSeasonEnd = [&] { ++w.seasonEnds; };
    const bool done = player.playUntil([&] { return w.seasonEnds >= seasons; }, 40000L * seasons);
    EXPECT_TRUE(done || player.careerEnded()) << "stuck\n" << player.lastActions();
    return w;
}

// One league a test, so that they run side by side.
class EveryPress : public testing::TestWithParam<int> {};

TEST_P(EveryPress, WhatTheGameWritesItLoads)
{
    const int country = GetParam();
    const int seasons = kSanitized ? 1 : 2;
    // seeds under which each career lasts its seasons
    const Walked w = Walk(country, 20 + static_cast<std::uint64_t>(country), seasons);
    EXPECT_EQ(w.refused, 0) << w.first;
    EXPECT_EQ(w.guarded, 0) << w.first;
    EXPECT_EQ(w.differing, 0) << w.first;
    EXPECT_EQ(w.seasonEnds, seasons);
    EXPECT_GT(w.loads, 10);
    std::printf("%d season ends, %ld states saved and read, %ld loaded into a second game\n", w.seasonEnds, w.states,
                w.loads);
}

// Every league shipped; under the sanitizers, where the game runs far
// slower, one season in a league of each size.
std::vector<int> Leagues()
{
    if (kSanitized) return {6, 0, 1};
    std::vector<int> all;
    for (int country = 0; country < quindaro::kLeagueCountryCount; ++country) all.push_back(country);
    return all;
}

// Named by the league file's extension.
INSTANTIATE_TEST_SUITE_P(Leagues, EveryPress, testing::ValuesIn(Leagues()), [](const auto& info) {
    const std::string_view file = quindaro::kLeagueCountries[static_cast<std::size_t>(info.param)].leagueFile;
    return std::string(file.substr(file.find('.') + 1));
});

}  // namespace
