#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/navigation.h"
#include "platform/text.h"
#include "season/title_screen.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season_titles.h"
#include "support/game_rig.h"
#include "support/source_paths.h"
#include "training/best_of_entry.h"
#include "training/career_score_screen.h"
#include "top/main_window.h"
#include "week/weekly_cycle.h"

using testing_support::GameRig;
using testing_support::TempDir;

namespace {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Ten rows "P0" 1000, "P1" 900, ... "P9" 100 as file bytes.
std::string TenRows()
{
    std::string bytes;
    for (int r = 0; r < 10; ++r) bytes += "P" + std::to_string(r) + "\r\n" + std::to_string(1000 - 100 * r) + "\r\n";
    return bytes;
}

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

TEST(BestOfTable, EntryFindsItsRow)
{
    const struct {
        double score;
        int row;              // -1: no row beaten
        const char* refusal;  // what the player is told then
    } cases[] = {
        {1001, 0, ""}, {1000, 1, ""},  // equal scores go below
        {999.9, 1, ""},                // the whole part counts
        {101, 9, ""},
        {100.7, -1,
         "Te quedas fuera de la lista de los mejores: sumas 100 puntos y el décimo tiene 100. Para entrar tienes "
         "que superarlo."},
        {1, -1,
         "Te quedas fuera de la lista de los mejores: sumas 1 punto y el décimo tiene 100. Para entrar tienes que "
         "superarlo."},
        {-3, -1,
         "Te quedas fuera de la lista de los mejores: sumas -3 puntos y el décimo tiene 100. Para entrar tienes "
         "que superarlo."},
    };
    for (const auto& c : cases) {
        BestOf t(TenRows());
        const auto before = t.table();
        t.enter(c.score);
        const auto after = t.table();
        const auto v = static_cast<long long>(std::floor(c.score));
        const auto& score = *t.rig.g().career.score;
        EXPECT_DOUBLE_EQ(score.enteredScore, static_cast<double>(v)) << c.score;
        EXPECT_DOUBLE_EQ(score.weekScore, static_cast<double>(v)) << c.score;
        if (c.row < 0) {
            EXPECT_EQ(after, before) << c.score;
            EXPECT_TRUE(t.page().Command1.enabled()) << c.score;
            EXPECT_EQ(ReadBytes(t.userFile()), TenRows()) << c.score;
            // The player is told why, with his score and the tenth row's.
            ASSERT_EQ(t.rig.messages.size(), 1u) << c.score;
            EXPECT_EQ(t.rig.messages[0].title, "Los mejores de todos los tiempos");
            EXPECT_EQ(t.rig.messages[0].text, c.refusal) << c.score;
            continue;
        }
        EXPECT_TRUE(t.rig.messages.empty()) << c.score;
        EXPECT_FALSE(t.page().Command1.enabled()) << c.score;
        for (int r = 0; r < 10; ++r) {
            const auto i = static_cast<std::size_t>(2 * r);
            if (r < c.row) {
                EXPECT_EQ(after[i], before[i]) << c.score;
            } else if (r == c.row) {
                EXPECT_EQ(after[i], "Ñico Peláez") << c.score;
                EXPECT_EQ(after[i + 1], std::to_string(v)) << c.score;
            } else {
                EXPECT_EQ(after[i], before[i - 2]) << c.score;
                EXPECT_EQ(after[i + 1], before[i - 1]) << c.score;
            }
        }
        // The file holds the page's twenty lines, Windows-1252 with CRLF.
        std::string expected;
        for (const auto& line : after) expected += platform::utf8ToCp1252(line) + "\r\n";
        EXPECT_EQ(ReadBytes(t.userFile()), expected) << c.score;
    }
}

TEST(BestOfTable, GateOpensTheButtonAgain)
{
    BestOf t(TenRows());
    t.enter(950);
    ASSERT_FALSE(t.page().Command1.enabled());
    quindaro::EnableBestOfEntry(t.rig.g().rules());
    EXPECT_TRUE(t.rig.g().career.score->bestOfOpen);
}

TEST(BestOfTable, FilesMissingOrDamaged)
{
    const std::string rows = TenRows();
    const struct {
        const char* what;
        std::string shipped, user;
        std::vector<std::string> table;  // the rows as the page reads them
    } cases[] = {
        {"shipped copied on first use", rows, "", {}},
        {"user file wins", "X\r\n5\r\n", rows, {}},
        {"neither file", "", "", std::vector<std::string>{"", "0", "", "0", "", "0", "", "0", "", "0",
                                                          "", "0", "", "0", "", "0", "", "0", "", "0"}},
        {"short file", "", "Ana\r\n700\r\nBeto\r\n",
         {"Ana", "700", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0"}},
        {"scores not whole numbers", "", "Ana\r\n7x\r\nBeto\r\n600\r\nCiro\r\n5.5\r\nDani\r\n\r\nEva\r\n 40\r\n",
         {"", "0", "Beto", "600", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0", "", "0"}},
    };
    for (const auto& c : cases) {
        BestOf t(c.shipped, c.user);
        auto expected = c.table;
        if (expected.empty()) {
            for (int r = 0; r < 10; ++r) {
                expected.push_back("P" + std::to_string(r));
                expected.push_back(std::to_string(1000 - 100 * r));
            }
        }
        EXPECT_EQ(t.table(), expected) << c.what;
        if (!c.shipped.empty() && c.user.empty()) {
            EXPECT_EQ(ReadBytes(t.userFile()), c.shipped) << c.what;
        }
        // The next entry writes the whole table.
        t.enter(650);
        const auto lines = platform::readTextLines(t.userFile());
        ASSERT_TRUE(lines.has_value()) << c.what;
        EXPECT_EQ(*lines, t.table()) << c.what;
        EXPECT_EQ(lines->size(), 20u) << c.what;
    }
}

// A score of up to eighteen digits, with or without a minus, is a row the
// page shows and an entry ranks against; one digit more is a damaged row.
TEST(BestOfTable, ScoresOfUpToEighteenDigits)
{
    const struct {
        const char* score;
        bool taken;
    } cases[] = {
        {"999999999999999999", true},    {"-999999999999999999", true}, {"000000000000000001", true},
        {"1000000000000000000", false},  {"-1000000000000000000", false}, {"0000000000000000001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        BestOf t("", std::string("Ana\r\n") + c.score + "\r\nBeto\r\n5\r\n");
        const auto table = t.table();
        EXPECT_EQ(table[0], c.taken ? "Ana" : "");
        EXPECT_EQ(table[1], c.taken ? c.score : "0");
        EXPECT_EQ(table[2], "Beto");
        EXPECT_EQ(table[3], "5");
        // An entry goes in by the row's score as a number: below the
        // largest only.
        t.enter(100);
        const std::size_t at = c.taken && platform::val(c.score) > 100 ? 2 : 0;
        EXPECT_EQ(t.table()[at], "Ñico Peláez");
        EXPECT_EQ(t.table()[at + 1], "100");
    }
}

TEST(BestOfTable, AnUnreadableUserTableIsLeftAloneAndTheGameSaysSoOnce)
{
    BestOf t(TenRows(), "", true);
    std::vector<std::string> empty;
    for (int r = 0; r < 10; ++r) empty.insert(empty.end(), {"", "0"});
    EXPECT_EQ(t.table(), empty);
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_EQ(t.rig.messages[0].text,
              "No se ha podido leer la lista de los mejores del archivo «" + t.userFile().string() +
                  "». La lista se muestra vacía, no puedes entrar en ella y el archivo se queda como está.");
    // no entries: the gate stays shut and a click writes nothing
    quindaro::EnableBestOfEntry(t.rig.g().rules());
    EXPECT_FALSE(t.rig.g().career.score->bestOfOpen);
    t.rig.g().career.score->bestOfOpen = true;  // as a saved career may have it
    t.enter(5000);
    EXPECT_EQ(t.table(), empty);
    EXPECT_TRUE(std::filesystem::is_directory(t.userFile()));
    // the page brought up again reads the file again and says nothing more
    t.bringPageUp();
    EXPECT_EQ(t.rig.messages.size(), 1u);
    EXPECT_FALSE(quindaro::ReadUserBestOfFile(t.userFile(), t.program.path() / "score.high",
                                               t.rig.platform.files)
                     .has_value());
}

// A career enters the list; the next one starts in the same run through
// «Nueva partida», or after the program starts again. Either way it starts
// from no entry: with the gate shut by a table it could not read, a week
// closing 50 points up opens it again.
TEST(BestOfTable, TheNextCareerStartsAsAfterARestart)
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
TEST(BestOfTable, ReadWhereThePageComesUp)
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

TEST(BestOfTable, ShippedFileHasTenRows)
{
    const auto lines = platform::readTextLines(std::filesystem::path(testing_support::AssetsDir()) / "score.high");
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 20u);
    EXPECT_EQ(quindaro::BestOfRows(*lines), *lines);
    const std::string bytes = ReadBytes(std::filesystem::path(testing_support::AssetsDir()) / "score.high");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(CareerScore, PageShowsTheCurrentScoreHoweverItIsShown)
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
    page.show();  // as the season start shows it
    EXPECT_EQ(page.score.caption(), "110");
    EXPECT_EQ(page.Label1[20].caption(), "Paquete");
    EXPECT_TRUE(rig.platform.sound.played.empty());
}
