// Saves an earlier game writes, at the moments whose lines differ: a new
// career before any page is opened, a second career after «Nueva partida»
// (then «Partido Nuevo»), after the first match, mid-season twice, before
// and after the last match of its league of 20 (every competition played
// out), after the season's end; then a career in the United States' league
// after its first match and mid-season.
// The club cup and the national tournament offer no way to the main window
// while they run, so no save is made inside them. Dropped into the tests of
// that game's checkout by make-old-saves, which names each file with the
// commit that wrote it. It uses only what the soak player and the screens
// have offered since the first saved games, and finds the screens by their
// class rather than by the game's member names, so the one file builds at
// every commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/soak_player.h"
// the main window and the set-up screen, in the folder of that game's time
#if __has_include("top/main_window.h")
#include "top/career_setup.h"
#include "top/main_window.h"
#elif __has_include("frame/main_window.h")
#include "frame/career_setup.h"
#include "frame/main_window.h"
#endif
#if __has_include("frame/framed_screen.h")
#include "frame/framed_screen.h"
#else
#include "frame/screen_frame.h"
#endif

namespace {

// A screen the game has made, by its class: the game's members for it have
// been renamed over time.
template <class Screen>
Screen& Made(quindaro::Game& g)
{
    for (platform::Form* form : g.stage().forms()) {
        if (auto* screen = dynamic_cast<Screen*>(form)) return *screen;
    }
    throw std::runtime_error("screen not made yet");
}

// The soak players of the first saving games had neither playUntil nor
// saveAndReload: there, the same steps through step() and the navigation
// bar. (The screens' names are taken as the player's type depends, so
// the branch a game does not use needs no member of its time.)
template <class Player, class T>
using Of = T;

template <class Player>
bool PlayUntil(Player& p, const std::function<bool()>& done, long maxSteps)
{
    if constexpr (requires { p.playUntil(done, maxSteps); }) {
        return p.playUntil(done, maxSteps);
    } else {
        for (long n = 0; !done(); ++n) {
            if (n >= maxSteps) return false;
            p.step();
        }
        return true;
    }
}

template <class Player>
bool SaveAndReload(Player& p, const std::filesystem::path& first, const std::filesystem::path& second)
{
    if constexpr (requires { p.saveAndReload(first, second); }) {
        return p.saveAndReload(first, second);
    } else {
        auto& g = p.g();
        auto* top = dynamic_cast<Of<Player, quindaro::FramedScreen>*>(g.stage().zOrder().back());
        if (!top) return false;
        top->Image2000[0].click();
        auto& main = Made<Of<Player, quindaro::MainWindow>>(g);
        if (g.stage().zOrder().back() != &main) return false;
        auto& answers = p.platform().fileDialog.answers;
        answers.push_back(first);
        main.Label17.click();
        answers.push_back(first);
        main.Label10.click();
        if (g.stage().zOrder().back() != &main) return false;
        answers.push_back(second);
        main.Label17.click();
        return std::filesystem::exists(first) && std::filesystem::exists(second) && answers.empty();
    }
}

std::filesystem::path Out(const std::string& moment)
{
    const char* dir = std::getenv("QUINDARO_OLD_SAVES");
    return std::filesystem::path(dir) / (std::string(std::getenv("QUINDARO_OLD_SAVES_PREFIX")) + "-" + moment + ".kvq");
}

TEST(OldGameSaves, WrittenAtTheirMoments)
{
    if (!std::getenv("QUINDARO_OLD_SAVES") || !std::getenv("QUINDARO_OLD_SAVES_PREFIX")) GTEST_SKIP();
    reliability::SoakPlayer player(77, 0, -1);
    auto& g = player.g();
    auto& main = Made<quindaro::MainWindow>(g);
    const auto scratch = player.platform().userDir.path() / "again.kvq";

    // the new career, nothing opened yet
    player.platform().fileDialog.answers.push_back(Out("start"));
    main.Label17.click();
    ASSERT_TRUE(std::filesystem::exists(Out("start")));

    // a second career from the main window's new game
    main.Label9.click();
    auto& setup = Made<quindaro::CareerSetupScreen>(g);
    ASSERT_TRUE(setup.isVisible());
    setup.Image1[1].click();
    setup.Combo1.setListIndex(0);
    setup.Text1.setText("Pablo Gil");
    const int skills[6] = {15, 50, 25, 35, 15, 10};
    for (int i = 0; i < 6; ++i) {
        auto& slider = setup.Slider1[i];
        g.stage().dispatch([&] { slider.setValue(skills[i]); });
    }
    setup.Label1.click();
    main.show();
    player.platform().fileDialog.answers.push_back(Out("new-career"));
    main.Label17.click();
    ASSERT_TRUE(std::filesystem::exists(Out("new-career")));

    int weeks = 0;
    bool seasonEnded = false;
    player.onLeagueWeek = [&] { ++weeks; };
    player.onSeasonEnd = [&] { seasonEnded = true; };
    const struct {
        int weeks;
        const char* moment;
    } during[] = {{1, "first-match"}, {6, "week6"}, {13, "week13"}, {37, "last-matchday"}, {38, "last-match"}};
    for (const auto& at : during) {
        ASSERT_TRUE(PlayUntil(player, [&] { return weeks >= at.weeks; }, 100000)) << player.lastActions();
        ASSERT_TRUE(SaveAndReload(player, Out(at.moment), scratch)) << player.lastActions();
    }
    ASSERT_TRUE(PlayUntil(player, [&] { return seasonEnded; }, 200000)) << player.lastActions();
    ASSERT_TRUE(SaveAndReload(player, Out("season-end"), scratch)) << player.lastActions();

    // a career in the United States' league, its own cup and words
    reliability::SoakPlayer american(77, 8, -1);
    int americanWeeks = 0;
    american.onLeagueWeek = [&] { ++americanWeeks; };
    const auto americanScratch = american.platform().userDir.path() / "again.kvq";
    for (const auto& at : during) {
        if (at.weeks > 6) break;
        ASSERT_TRUE(PlayUntil(american, [&] { return americanWeeks >= at.weeks; }, 100000)) << american.lastActions();
        ASSERT_TRUE(SaveAndReload(american, Out(std::string("usa-") + at.moment), americanScratch))
            << american.lastActions();
    }
}

}  // namespace
