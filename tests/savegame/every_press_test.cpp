// What the game writes, it loads: careers in every league, and one played
// to its end into the next career of the same run, saved after
// every press of the player's through the game's writer and read back
// through its reader. Nothing is refused, no value has to be brought into
// range, and what is read back saves the same lines. At each screen's first
// appearance in a season the file is loaded into a second game as the main
// window loads it, and that game saves the same lines too.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "career/league_files.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/presses.h"
#include "savegame/saved_game.h"
#include "state/match_week.h"
#include "state/world.h"
#include "support/case_names.h"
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
    const auto lines = quindaro::SavedGameLines(quindaro::CaptureCareer(g.rules()), &guarded);
    auto fault = [&](long& count, const std::string& what) {
        ++count;
        if (!w.first.empty()) return;
        w.first = what + " in season " + std::to_string(player.season()) + ", matchday " +
                  std::to_string(g.career.week->matchday) + ", on " + g.stage().zOrder().back()->name() + "\n" +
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
    if (const auto again = quindaro::SavedGameLines(quindaro::CaptureCareer(second.g().rules())); again != lines) {
        fault(w.differing, "loaded into a second game, it saves other lines:" + Differences(lines, again));
    }
}

// Every press of `player` saved and read until `done`, or until the
// career ends when no new one follows.
Walked Walk(reliability::SoakPlayer& player, const std::function<bool(const Walked&)>& done, long maxSteps)
{
    Walked w;
    savegame_test::FreeRig second;
    // career, season, a stretch of matchdays, screen
    std::set<std::tuple<int, int, int, std::string>> loadedOn;
    savegame_test::OnEveryPress(player, [&](const std::string&) {
        const std::string top = player.g().stage().zOrder().back()->name();
        const int stretch = player.g().career.week->matchday / 8;
        const bool first = loadedOn.insert({player.careersStartedOver(), player.season(), stretch, top}).second;
        SaveAndRead(player, second, first, w);
    });
    player.onSeasonEnd = [&] { ++w.seasonEnds; };
    const bool finished = player.playUntil([&] { return done(w); }, maxSteps);
    EXPECT_TRUE(finished || player.careerEnded()) << "stuck\n" << player.lastActions();
    return w;
}

void ExpectNothingChanged(const Walked& w)
{
    EXPECT_EQ(w.refused, 0) << w.first;
    EXPECT_EQ(w.guarded, 0) << w.first;
    EXPECT_EQ(w.differing, 0) << w.first;
}

// A career played to its end and a new one begun in the same run, the
// states around the new game's set-up among them, in a league of each size:
// the weakest club goes down in its first season under these seeds.
struct CareerEnd {
    int country;
    int clubs;
    std::uint64_t seed;
};
constexpr CareerEnd kCareerEnds[] = {{6, 10, 1}, {0, 18, 1}, {1, 20, 1}};
std::string Named(const CareerEnd& c) { return testing_support::LeagueCaseName(c.country, c.clubs, c.seed); }
void PrintTo(const CareerEnd& c, std::ostream* out) { *out << Named(c); }

class CareerToItsEnd : public testing::TestWithParam<CareerEnd> {};

TEST_P(CareerToItsEnd, AndTheNextOne)
{
    const CareerEnd& c = GetParam();
    reliability::SoakPlayer player(c.seed, c.country, reliability::SoakPlayer::kWeakestClub);
    player.startOverWhenCareerEnds();
    auto& g = player.g();
    const Walked w = Walk(player, [&](const Walked&) { return player.careersStartedOver() == 1 && g.career.week->matchday >= 3; },
                          40000L);
    ExpectNothingChanged(w);
    EXPECT_EQ(player.careersStartedOver(), 1);
    EXPECT_EQ(g.career.world->lastClubRow + 1, c.clubs);
    EXPECT_GE(g.career.week->matchday, 3);
    EXPECT_GT(w.loads, 10);
    std::printf("%d season ends, %ld states saved and read, %ld loaded into a second game\n", w.seasonEnds, w.states,
                w.loads);
}

INSTANTIATE_TEST_SUITE_P(LeagueSizes, CareerToItsEnd, testing::ValuesIn(kCareerEnds),
                         [](const auto& info) { return Named(info.param); });

// One league a test, so that they run side by side.
class EveryPress : public testing::TestWithParam<int> {};

TEST_P(EveryPress, WhatTheGameWritesItLoads)
{
    const int country = GetParam();
    const int seasons = kSanitized ? 1 : 2;
    // one career with the strongest club; seeds under which it lasts its seasons
    reliability::SoakPlayer player(20 + static_cast<std::uint64_t>(country), country,
                                   reliability::SoakPlayer::kStrongestClub);
    const Walked w = Walk(player, [&](const Walked& walked) { return walked.seasonEnds >= seasons; }, 40000L * seasons);
    ExpectNothingChanged(w);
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
