// The career score page as the player sees it: the clubs, the titles'
// columns and their headings, the continent's title named for the nation,
// the restart link, and the best-of table listed and entered from its
// button.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "best_of_files.h"
#include "frame/navigation.h"
#include "season/title_screen.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season_titles.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"
#include "training/career_score_screen.h"
#include "week/weekly_cycle.h"

using testing_support::GameRig;
using testing_support::TempDir;

namespace {

using best_of_files::TenRows;
using best_of_files::WriteBytes;

// A game whose program folder holds `shipped` (none when empty) and whose
// user folder holds `user` (none when empty); the page brought up from the
// navigation bar, unless `bringUp` is false.
struct BestOf {
    // `userFolder`: the user's file is there but cannot be read (a folder
    // by its name, which even the superuser cannot read as a file).
    explicit BestOf(const std::string& shipped, const std::string& user = "", bool userFolder = false,
                    bool bringUp = true)
    {
        rig.platform.programDir = program.path();
        for (const auto& f : std::filesystem::directory_iterator(testing_support::AssetsDir())) {
            const auto name = f.path().filename().string();
            if (name.starts_with("fussball.") || name.starts_with("torj.")) {
                std::filesystem::copy_file(f.path(), program.path() / name);
            }
        }
        if (!shipped.empty()) WriteBytes(program.path() / "score.high", shipped);
        if (!user.empty()) WriteBytes(userFile(), user);
        if (userFolder) std::filesystem::create_directory(userFile());
        rig.rebuild();
        rig.g().career.profile->name = "Ñico Peláez";
        if (bringUp) bringPageUp();
    }
    void bringPageUp() { quindaro::PrepareCareerScoreScreen(rig.g()); }
    std::filesystem::path userFile() const { return rig.platform.userDir.path() / "score.high"; }
    quindaro::CareerScoreScreen& page() { return *rig.g().careerScoreScreen; }
    std::vector<std::string> table()
    {
        std::vector<std::string> t;
        for (int i = 0; i < 20; ++i) t.push_back(page().Label2[i].caption());
        return t;
    }
    void enter(double score)
    {
        rig.g().career.score->total = score;
        page().Command1.click();
    }
    TempDir program;
    GameRig rig;
};

}  // namespace


// The clubs of the career, kept between stars, read as a list with its
// last «y» or «e»; the page shows them so when it comes up.
TEST(ScorePage, ClubsAreListedAsASentenceListsThem)
{
    const struct {
        const char* kept;
        const char* said;
    } cases[] = {
        {"* Kingsmoor City * ", "Kingsmoor City"},
        {"* Kingsmoor City * Real Almadrén * ", "Kingsmoor City y Real Almadrén"},
        {"* Kingsmoor City * Ironhaven FC * ", "Kingsmoor City y Ironhaven FC"},
        {"* A * B * C * ", "A, B y C"},
        {"", ""},
        {"* ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::ClubsSaid(c.kept), c.said) << c.kept;

    GameRig rig;
    rig.startCareer();
    auto& page = *rig.g().careerScoreScreen;
    rig.g().career.score->clubs = "* Kingsmoor City * Real Almadrén * ";
    page.show();
    EXPECT_EQ(page.clubs.caption(), "Kingsmoor City y Real Almadrén");
}

TEST(ScorePage, RestartLinkStartsANewGame)
{
    GameRig rig;
    auto& g = rig.g();
    g.careerScoreScreen->show();
    g.careerScoreScreen->Label10.show();
    g.careerScoreScreen->Label10.click();
    EXPECT_FALSE(g.careerScoreScreen.object().isLoaded());
    EXPECT_EQ(g.stage().activeForm(), &g.careerSetup.object());
}

// The two number columns of the titles (how many, and their points) each
// stand under a heading that ends where the column's right-aligned numbers
// end.
TEST(ScorePage, TitleColumnsHaveHeadings)
{
    GameRig rig;
    auto& page = *rig.g().careerScoreScreen;
    page.show();
    for (int column : {0, 1}) {
        const platform::Label& first = page.worldCupTitles[column];
        const platform::Control* heading = nullptr;
        for (const platform::Control* c : page.controls()) {
            if (c->kind() != platform::ControlKind::Label || !c->visible()) continue;
            const auto& l = static_cast<const platform::Label&>(*c);
            if (l.caption().empty() || l.left() + l.width() != first.left() + first.width()) continue;
            if (l.top() < first.top() && l.top() + l.height() > first.top() - 30) heading = c;
        }
        EXPECT_NE(heading, nullptr) << "no heading over the column of " << first.fullName();
    }
}

// The continent's title of nations is the one the player's nation plays:
// a Copa América won counts there, and the page names it so.
TEST(ScorePage, NamesTheContinentsTitleForTheNation)
{
    for (const int american : {0, 1}) {
        GameRig rig;
        auto& g = rig.g();
        g.career.world->americanNation = static_cast<std::int16_t>(american);
        quindaro::BookTrophy(*g.career.score, quindaro::Trophy::ContinentalCup, 40);
        auto& page = *g.careerScoreScreen;
        page.ShowScore();
        EXPECT_EQ(page.Label1[13].caption(), american ? "Campeón de la Copa América" : "Campeón de la Eurocopa");
        EXPECT_EQ(page.continentalTitles[1].caption(), "1");
        EXPECT_EQ(page.worldCupTitles[1].caption(), "0");
    }
}

TEST(ScorePage, ShowsTheCurrentScoreHoweverItIsShown)
{
    GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    auto& page = *g.careerScoreScreen;
    auto& score = *g.career.score;
    score.trophyPoints[static_cast<std::size_t>(quindaro::Trophy::TopScorer)] = 80;
    score.goals[0] = 30;
    score.trophyCount[static_cast<std::size_t>(quindaro::Trophy::WorldCup)] = 3;  // a title count, not points
    rig.platform.sound.played.clear();
    const quindaro::Career before = g.career;
    page.show();  // as the season start shows it
    EXPECT_EQ(page.score.caption(), "110");
    EXPECT_EQ(page.Label1[20].caption(), "Paquete");
    EXPECT_TRUE(rig.platform.sound.played.empty());
    // showing writes nothing: the career's total stays as the rules keep it
    EXPECT_TRUE(g.career == before);
}

// An entry that beats no row leaves the page as it was, its button open,
// and the player is told why, with his score and the tenth row's.
TEST(ScorePageBestOf, AScoreThatBeatsNoRowIsToldWhy)
{
    const struct {
        double score;
        const char* refusal;
    } cases[] = {
        {100.7,
         "Te quedas fuera de la lista de los mejores: sumas 100 puntos y el décimo tiene 100. Para entrar tienes "
         "que superarlo."},
        {1,
         "Te quedas fuera de la lista de los mejores: sumas 1 punto y el décimo tiene 100. Para entrar tienes que "
         "superarlo."},
        {-3,
         "Te quedas fuera de la lista de los mejores: sumas -3 puntos y el décimo tiene 100. Para entrar tienes "
         "que superarlo."},
    };
    for (const auto& c : cases) {
        BestOf t(TenRows());
        const auto before = t.table();
        t.enter(c.score);
        EXPECT_EQ(t.table(), before) << c.score;
        EXPECT_TRUE(t.page().Command1.enabled()) << c.score;
        ASSERT_EQ(t.rig.messages.size(), 1u) << c.score;
        EXPECT_EQ(t.rig.messages[0].title, "Los mejores de todos los tiempos");
        EXPECT_EQ(t.rig.messages[0].text, c.refusal) << c.score;
    }
}

// An entry that takes a row is listed on the page, its button shut.
TEST(ScorePageBestOf, AnEntryIsListedAndTheButtonShuts)
{
    BestOf t(TenRows());
    t.enter(950);
    EXPECT_TRUE(t.rig.messages.empty());
    EXPECT_FALSE(t.page().Command1.enabled());
    EXPECT_EQ(t.table()[2], "Ñico Peláez");
    EXPECT_EQ(t.table()[3], "950");
    EXPECT_EQ(t.table()[4], "P1");
    EXPECT_EQ(t.table()[19], "200");
}

// A career enters the list; the next one starts in the same run through
// «Nueva partida», or after the program starts again. Either way it starts
// from no entry: with the gate shut by a table it could not read, a week
// closing 50 points up opens it again.
TEST(ScorePageBestOf, TheNextCareerStartsAsAfterARestart)
{
    for (const bool sameRun : {true, false}) {
        SCOPED_TRACE(sameRun ? "«Nueva partida»" : "program started again");
        BestOf t(TenRows());
        auto& rig = t.rig;
        rig.platform.random.cycleAfterScript = true;  // the week's life events, not followed here
        rig.startCareer("Ana");
        t.bringPageUp();
        t.enter(950);
        ASSERT_FALSE(rig.g().career.score->bestOfOpen);
        ASSERT_EQ(rig.g().career.score->enteredScore, 950);

        if (sameRun) {
            rig.g().mainWindow->show();
            rig.answerNextWithEnd();  // «Empezar»
            rig.g().mainWindow->newGameEntry.click();
        } else {
            rig.rebuild();
        }
        rig.startCareer("Beto");
        auto& score = *rig.g().career.score;
        EXPECT_TRUE(score.bestOfOpen);
        EXPECT_EQ(score.weekScore, 0);
        EXPECT_EQ(score.enteredScore, 0);

        // The page finds the table unreadable: no entry for now.
        std::filesystem::rename(t.userFile(), t.program.path() / "aside");
        std::filesystem::create_directory(t.userFile());
        t.bringPageUp();
        ASSERT_FALSE(score.bestOfOpen);
        std::filesystem::remove(t.userFile());
        std::filesystem::rename(t.program.path() / "aside", t.userFile());

        score.wife = 60;
        quindaro::CloseWeek(rig.g().rules());
        EXPECT_EQ(score.weekScore, 60);
        EXPECT_TRUE(score.bestOfOpen);
        t.bringPageUp();
        t.enter(300);
        EXPECT_EQ(t.table()[18], "Beto");
        EXPECT_EQ(t.table()[19], "300");
    }
}

// The user's table is read where the page comes up, whichever way it does,
// and where the week opens the entry; the page's own load reads nothing
// and writes nothing of the career.
TEST(ScorePageBestOf, ReadWhereThePageComesUp)
{
    const struct {
        const char* name;
        void (*bringUp)(BestOf&);
        bool pageShown;
    } ways[] = {
        {"from the navigation bar", [](BestOf& t) { t.bringPageUp(); }, true},
        {"at the season start",
         [](BestOf& t) {
             auto& g = t.rig.g();
             g.career.titles->careerEnded = false;
             g.career.titles->startOpen = true;
             g.career.titles->playerOfTheYear = "Otro Goleador";
             g.titleScreen->show();
             g.titleScreen->Command1.click();
         },
         true},
        {"where the week opens the entry", [](BestOf& t) { quindaro::EnableBestOfEntry(t.rig.g().rules()); }, false},
    };
    std::vector<std::string> tenRows;
    for (int r = 0; r < 10; ++r) tenRows.insert(tenRows.end(), {"P" + std::to_string(r), std::to_string(1000 - 100 * r)});
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        BestOf t(TenRows(), "", false, false);
        auto& g = t.rig.g();
        t.rig.platform.random.cycleAfterScript = true;  // the week's and the title screen's draws
        t.rig.startCareer("Ana");
        t.rig.startTraining();
        const quindaro::Career before = g.career;
        g.careerScoreScreen.object().ensureLoaded();
        EXPECT_TRUE(g.career == before) << "the page's load wrote into the career";
        EXPECT_EQ(t.table()[0], "");

        way.bringUp(t);
        EXPECT_EQ(g.career.bestOf->lines, tenRows);
        if (way.pageShown) {
            EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
            EXPECT_EQ(t.table(), tenRows);
        }
    }
}
