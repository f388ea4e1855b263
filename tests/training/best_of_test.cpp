#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "best_of_files.h"
#include "platform/text.h"
#include "state/profile.h"
#include "state/score.h"
#include "support/rules_rig.h"
#include "support/source_paths.h"
#include "training/best_of_entry.h"

using testing_support::RulesRig;
using testing_support::TempDir;

namespace {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using best_of_files::TenRows;
using best_of_files::WriteBytes;

// A career whose program folder holds `shipped` (none when empty) and whose
// user folder holds `user` (none when empty); the table read as the score
// page reads it when it comes up. The page shows the career's table and
// opens its button by the entry's gate (training/score_page_test).
struct BestOf {
    // `userFolder`: the user's file is there but cannot be read (a folder
    // by its name, which even the superuser cannot read as a file).
    explicit BestOf(const std::string& shipped, const std::string& user = "", bool userFolder = false)
    {
        rig.programDir = program.path();
        if (!shipped.empty()) WriteBytes(program.path() / "score.high", shipped);
        if (!user.empty()) WriteBytes(userFile(), user);
        if (userFolder) std::filesystem::create_directory(userFile());
        rig.career.profile->name = "Ñico Peláez";
        bringPageUp();
    }
    void bringPageUp() { quindaro::ReadBestOfForThePage(rig.rules()); }
    std::filesystem::path userFile() const { return rig.userDir.path() / "score.high"; }
    const std::vector<std::string>& table() const { return rig.career.bestOf->lines; }
    quindaro::BestOfEntry enter(double score)
    {
        rig.career.score->total = score;
        return quindaro::EnterTheCareerInBestOf(rig.rules());
    }
    TempDir program;
    RulesRig rig;
};

}  // namespace

// The table's lines are what the page lists, and the entry's gate what
// opens its button; the player is told of a score that beats no row on
// the page (training/score_page_test).
TEST(BestOfTable, EntryFindsItsRow)
{
    const struct {
        double score;
        int row;  // -1: no row beaten
    } cases[] = {
        {1001, 0}, {1000, 1},  // equal scores go below
        {999.9, 1},            // the whole part counts
        {101, 9},   {100.7, -1}, {1, -1}, {-3, -1},
    };
    for (const auto& c : cases) {
        BestOf t(TenRows());
        const auto before = t.table();
        const quindaro::BestOfEntry entry = t.enter(c.score);
        const auto after = t.table();
        const auto v = static_cast<long long>(std::floor(c.score));
        const auto& score = *t.rig.career.score;
        EXPECT_DOUBLE_EQ(score.enteredScore, static_cast<double>(v)) << c.score;
        EXPECT_DOUBLE_EQ(score.weekScore, static_cast<double>(v)) << c.score;
        EXPECT_TRUE(t.rig.port.told.empty()) << c.score;
        if (c.row < 0) {
            EXPECT_EQ(entry, quindaro::BestOfEntry::BeatsNone) << c.score;
            EXPECT_EQ(after, before) << c.score;
            EXPECT_TRUE(score.bestOfOpen) << c.score;
            EXPECT_EQ(ReadBytes(t.userFile()), TenRows()) << c.score;
            continue;
        }
        EXPECT_EQ(entry, quindaro::BestOfEntry::Entered) << c.score;
        EXPECT_FALSE(score.bestOfOpen) << c.score;
        ASSERT_EQ(after.size(), 20u) << c.score;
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
        // The file holds the table's twenty lines, Windows-1252 with CRLF.
        std::string expected;
        for (const auto& line : after) expected += platform::utf8ToCp1252(line) + "\r\n";
        EXPECT_EQ(ReadBytes(t.userFile()), expected) << c.score;
    }
}

TEST(BestOfTable, GateOpensTheButtonAgain)
{
    BestOf t(TenRows());
    t.enter(950);
    ASSERT_FALSE(t.rig.career.score->bestOfOpen);
    quindaro::EnableBestOfEntry(t.rig.rules());
    EXPECT_TRUE(t.rig.career.score->bestOfOpen);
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
    ASSERT_EQ(t.rig.port.told.size(), 1u);
    EXPECT_EQ(t.rig.port.told[0].text,
              "No se ha podido leer la lista de los mejores del archivo «" + t.userFile().string() +
                  "». La lista se muestra vacía, no puedes entrar en ella y el archivo se queda como está.");
    // no entries: the gate stays shut and an entry writes nothing
    quindaro::EnableBestOfEntry(t.rig.rules());
    EXPECT_FALSE(t.rig.career.score->bestOfOpen);
    t.rig.career.score->bestOfOpen = true;  // as a saved career may have it
    EXPECT_EQ(t.enter(5000), quindaro::BestOfEntry::Closed);
    EXPECT_EQ(t.table(), empty);
    EXPECT_TRUE(std::filesystem::is_directory(t.userFile()));
    // the table read again for the page says nothing more
    t.bringPageUp();
    EXPECT_EQ(t.rig.port.told.size(), 1u);
    EXPECT_FALSE(quindaro::ReadUserBestOfFile(t.userFile(), t.program.path() / "score.high", t.rig.files)
                     .has_value());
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
