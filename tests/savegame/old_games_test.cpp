// Saves earlier games wrote, kept under tests/fixtures/old-games with the
// date and commit of the game that wrote each and the moment it saved at
// (tools/old-saves/make-old-saves writes them anew). Each loads, every
// screen shows today's words, a week plays on, and the save written next
// holds today's words and loads again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/news_lines.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/old_words_check.h"
#include "savegame/saved_game.h"
#include "state/news.h"
#include "state/profile.h"
#include "support/control_texts.h"
#include "support/framed_screens.h"
#include "support/game_rig.h"
#include "support/soak_player.h"
#include "support/source_paths.h"
#include "top/main_window.h"

namespace {

const std::filesystem::path kOldGames = std::filesystem::path(testing_support::FixturesDir()) / "old-games";

// Words these files hold that the game says otherwise today, each as a
// piece of the line it stood in: none may be shown or saved again.
constexpr std::string_view kOldForms[] = {
    "firmar el contrato",  // the first week's headline: a signing
    "en receso",           // the next rival in a week without one
};

// What stands before a club's name in a paper's running text.
constexpr std::string_view kArticles[] = {"el ", "El ", "la ", "La ", "del ", "al "};

// An old wording: a piece above, or a line the older-saves table leads on.
bool Old(const std::string& text, const std::string& control = "")
{
    return savegame_test::HoldsOldWords(text, control) ||
           std::any_of(std::begin(kOldForms), std::end(kOldForms),
                       [&](std::string_view form) { return text.find(form) != std::string::npos; });
}

// Every control of every screen, loaded or not: none holds an old wording.
void ShowsTodaysWords(quindaro::Game& g, const std::string& when)
{
    for (platform::Form* form : g.stage().forms()) {
        form->ensureLoaded();
        for (platform::Control* c : form->controls()) {
            for (const auto& text : testing_support::TextsOf(*c)) {
                EXPECT_FALSE(Old(text, c->fullName())) << when << ": " << c->fullName() << " «" << text << "»";
            }
        }
    }
}

// A club paper names the player's club with its article, as the paper
// of today's game does: «Clara victoria del Kingsmoor City».
void NamesTheClubWithItsArticle(quindaro::Game& g, const std::string& when)
{
    const auto& news = *g.career.news;
    const std::string& club = g.career.profile->club;
    if (news.paper == quindaro::kNationalPaperName || club.empty()) return;
    for (auto at = news.headline.find(club); at != std::string::npos; at = news.headline.find(club, at + 1)) {
        const std::string before = news.headline.substr(0, at);
        const bool named = std::any_of(std::begin(kArticles), std::end(kArticles),
                                       [&](std::string_view article) { return before.ends_with(article); });
        EXPECT_TRUE(named) << when << ": «" << news.headline << "»";
    }
}

void SavesTodaysWords(const std::filesystem::path& file)
{
    const auto lines = platform::splitLines(savegame_test::ReadBytes(file));
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = platform::cp1252ToUtf8(lines[i]);
        EXPECT_FALSE(Old(line)) << "line " << i + 1 << " «" << line << "»";
    }
}

std::vector<std::filesystem::path> OldGames()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kOldGames)) {
        if (entry.path().extension() == ".kvq") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(OldGameSaves, EachLoadsShowsPlaysAWeekAndSavesInTodaysWords)
{
    const auto files = OldGames();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        reliability::SoakPlayer player(77, 6, 0);
        auto& g = player.g();
        if (!player.loadGame(file)) {
            ADD_FAILURE() << "refused\n" << player.lastActions();
            continue;
        }

        // every page of the navigation bar, opened from the main window
        for (int icon = 0; icon <= 9; ++icon) {
            g.mainWindow->show();
            testing_support::NavIcon(*g.mainWindow, icon).click();
        }
        ShowsTodaysWords(g, "loaded");
        NamesTheClubWithItsArticle(g, "loaded");
        const auto dir = player.platform().userDir.path();
        ASSERT_TRUE(player.saveAndReload(dir / "loaded.kvq", dir / "reloaded.kvq")) << player.lastActions();
        SavesTodaysWords(dir / "loaded.kvq");

        int weeks = 0;
        player.onWeekEnd = [&] { ++weeks; };
        ASSERT_TRUE(player.playUntil([&] { return weeks > 0; }, 20000)) << player.lastActions();
        player.onWeekEnd = nullptr;
        // the season's end may end the career by today's rules (a save
        // after the last match of a club in the drop zone): past the break
        // and the titles only a new game leads on, and there is nothing
        // left to save
        for (int k = 0; k < 10 && !testing_support::FramedOf(g, g.stage().zOrder().back()); ++k) player.step();
        if (player.careerEnded()) {
            ShowsTodaysWords(g, "career ended");
            continue;
        }

        ASSERT_TRUE(player.saveAndReload(dir / "again.kvq", dir / "twice.kvq")) << player.lastActions();
        SavesTodaysWords(dir / "again.kvq");
        ShowsTodaysWords(g, "played a week");
        NamesTheClubWithItsArticle(g, "played a week");
    }
}

// The file as today's game saves it again: the first saving games kept a
// finished season's table until the next season's first round, which at
// matchday 0 now starts every club on 0 points.
std::string AsTodaysGameKeepsIt(const std::string& bytes)
{
    auto lines = platform::splitLines(bytes);
    const int clubs = static_cast<int>(platform::val(lines.at(631))) + 1;
    const int p = quindaro::SavedP(clubs);
    if (platform::val(lines.at(static_cast<std::size_t>(quindaro::SavedQ(clubs) + 153 - 1))) == 0) {
        for (int i = 0; i < clubs; ++i) lines.at(static_cast<std::size_t>(p + 170 + 5 * i - 1)) = "0";
    }
    std::string kept;
    for (const auto& line : lines) kept += line + "\r\n";
    return kept;
}

// Loaded and saved at once, each keeps every line as it was written, but
// for the older words and forms it holds: nothing is refused, clamped or
// dropped.
TEST(OldGameSaves, EachSavedAgainAtOnceKeepsItsLinesButForOlderWordsAndForms)
{
    for (const auto& file : OldGames()) {
        SCOPED_TRACE(file.filename().string());
        savegame_test::CareerRig rig;
        rig.loadAtSetup(file);
        ASSERT_FALSE(rig.messages.empty());
        EXPECT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        savegame_test::ExpectSameButTodaysWords(AsTodaysGameKeepsIt(savegame_test::ReadBytes(file)),
                                               savegame_test::ReadBytes(again));
    }
}

}  // namespace
