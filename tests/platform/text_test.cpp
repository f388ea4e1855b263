/*
 * Tests the platform text helpers: conversion of doubles into whole numbers, number and amount
 * formatting, reading a leading number, CP1252 and UTF-8 conversion, line splitting, and the
 * readers and writers of text files. The write tests pass a testing_support::ScriptedFileCalls,
 * whose onAccess and onWrite hooks let a test supply its own access and write functions, so
 * refused permissions and interrupted writes can be produced on demand. Each write test works in
 * its own TempDir and checks the target's bytes (CP1252, CRLF after every line) and that nothing
 * beside the target was added, removed or changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>

#include "platform/text.h"
#include "support/test_host.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

// Only an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, -0.5 gives 0.
// Anything just off the half rounds to the nearer value, so 2.5001 gives 3.
TEST(Numbers, RoundHalfToEven)
{
    const struct {
        double in;
        long long out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {7.0, 7}, {-7.6, -8}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// Every input has a defined whole number: no conversion of a non-finite or
// huge value is left to chance.
TEST(Numbers, ConversionsAreDefinedForEveryInput)
{
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN gives 0 from all three, and anything beyond the long long range saturates. 9.3e18 is
    // past kMax (about 9.22e18), while 9.2e18 and -2^63, written out in full, are exact in range
    // and come through unchanged. The last rows show where the three differ: -2.5 rounds to -2
    // (even), truncates to -2 and floors to -3.
    const struct {
        double in;
        long long round, trunc, floor;
    } cases[] = {
        {nan, 0, 0, 0},
        {inf, kMax, kMax, kMax},
        {-inf, kMin, kMin, kMin},
        {1e300, kMax, kMax, kMax},
        {-1e300, kMin, kMin, kMin},
        {9.3e18, kMax, kMax, kMax},
        {-9.3e18, kMin, kMin, kMin},
        {9.2e18, 9200000000000000000LL, 9200000000000000000LL, 9200000000000000000LL},
        {-9223372036854775808.0, kMin, kMin, kMin},
        {2.5, 2, 2, 2},
        {-2.5, -2, -2, -3},
        {-0.4, 0, 0, -1},
        {12345.678, 12346, 12345, 12345},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.in), c.round) << c.in;
        EXPECT_EQ(fix(c.in), c.trunc) << c.in;
        EXPECT_EQ(floorInt(c.in), c.floor) << c.in;
    }
    // Into the game's 16-bit fields.
    EXPECT_EQ(clampTo<std::int16_t>(roundHalfEven(1e300)), 32767);
    EXPECT_EQ(clampTo<std::int16_t>(roundHalfEven(-40000)), -32768);
    // NaN is 0 after rounding, so it stays 0 once clamped.
    EXPECT_EQ(clampTo<std::int16_t>(roundHalfEven(nan)), 0);
    EXPECT_EQ(clampTo<std::int16_t>(-123), -123);
}

// fix cuts toward zero and floorInt goes toward minus infinity, so they agree for positives but
// -2.9 gives -2 from fix, and floorInt(-2.1) gives -3. An exact -3.0 is not lowered further.
TEST(Numbers, TruncationAndFloorDifferBelowZero)
{
    EXPECT_EQ(fix(2.9), 2);
    EXPECT_EQ(fix(-2.9), -2);
    EXPECT_EQ(floorInt(2.9), 2);
    EXPECT_EQ(floorInt(-2.1), -3);
    EXPECT_EQ(floorInt(-3.0), -3);
}

// The decimal mark is a point unless one is passed. 0.1 + 0.2 is 0.30000000000000004 as a double,
// yet prints "0.3", so numText prints fewer digits than a round trip would need. A whole value
// such as 3.0 prints with no fraction.
TEST(Numbers, TextHasNoBlanks)
{
    EXPECT_EQ(numText(0LL), "0");
    EXPECT_EQ(numText(-12LL), "-12");
    EXPECT_EQ(numText(250LL), "250");
    EXPECT_EQ(numText(0.5), "0.5");
    EXPECT_EQ(numText(0.5, ','), "0,5");
    EXPECT_EQ(numText(3.0), "3");
    EXPECT_EQ(numText(-1.25), "-1.25");
    EXPECT_EQ(numText(0.1 + 0.2), "0.3");
}

// Sums of money in sentences: a point between thousands, none below.
TEST(Numbers, AmountsGroupThousands)
{
    // Groups of three are cut from the right: 1250000 gives "1.250.000". The most negative long
    // long, whose magnitude no long long can hold, must still print in full.
    const struct {
        long long in;
        const char* out;
    } cases[] = {{0, "0"},           {700, "700"},         {999, "999"},
                 {1000, "1.000"},    {7500, "7.500"},      {-3000, "-3.000"},
                 {100000, "100.000"}, {-999, "-999"},      {1250000, "1.250.000"},
                 {std::numeric_limits<long long>::min(), "-9.223.372.036.854.775.808"}};
    for (const auto& c : cases) EXPECT_EQ(amountText(c.in), c.out) << c.in;
}

// An amount held as plain text, as the screen shows it; any other text,
// even one that only starts like a number, as it is.
TEST(Numbers, ShownAmountsGroupThousandsAndKeepOtherTexts)
{
    // Reformatted only when the text is an optional '-', digits, and optionally a point followed
    // by more digits. Thousands are then grouped with '.', and a fraction is shown with ',' and
    // cut, not rounded, to two places: "3.257" gives "3,25", "12000.5" gives "12.000,50", and
    // "1.000" reads as one, giving "1,00". A point needs digits on both sides, so "12." and ".5"
    // stay as they are, as do a leading blank, an exponent and any trailing text.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"750", "750"},           {"12000", "12.000"},   {"12000.5", "12.000,50"},
                 {"-999.5", "-999,50"},     {"-3000", "-3.000"},   {"2147523000", "2.147.523.000"},
                 {"0.25", "0,25"},         {"3.257", "3,25"},         {"", ""},              {"-", "-"},
                 {"Total:", "Total:"},     {"12abc", "12abc"},    {"1e3", "1e3"},
                 {"1.000", "1,00"},       {"12.", "12."},        {".5", ".5"},
                 {" 77", " 77"},           {"1.2.3", "1.2.3"},    {"--5", "--5"}};
    for (const auto& c : cases) EXPECT_EQ(shownAmount(c.in), c.out) << c.in;
}

// val reads as much of the start as forms a number. Inner blanks are skipped ("1 2" gives 12) and
// an exponent counts ("1e3" gives 1000), but a comma or a second point ends the number ("7,5"
// gives 7). readsAsNumber tells a real "0" apart from texts that give 0 with no digits, such as
// "abc", "-." or "nan".
TEST(Numbers, ValReadsTheLeadingNumber)
{
    const struct {
        const char* in;
        double out;
        bool number;  // digits found at all, or a word that reads as 0
    } cases[] = {{"42", 42, true},     {" 77 ", 77, true}, {"-5", -5, true},     {"3.5", 3.5, true},
                 {"12abc", 12, true},  {"abc", 0, false},  {"", 0, false},       {"1 2", 12, true},
                 {"+8", 8, true},      {"1e3", 1000, true}, {"2.5.1", 2.5, true}, {"-", 0, false},
                 {"7,5", 7, true},     {"0", 0, true},     {"-.", 0, false},     {"nan", 0, false}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(val(c.in), c.out) << '"' << c.in << '"';
        EXPECT_EQ(readsAsNumber(c.in), c.number) << '"' << c.in << '"';
    }
}

TEST(Cp1252, RoundTripOfEveryMappedByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;  // unmapped
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("Espa\xF1" "a"), "España");
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(utf8ToCp1252("Mùsica"), "M\xF9sica");
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
}

// CRLF, LF and a lone CR each end a line. A final line end adds no empty line, so "\r\n" gives a
// single empty line and "" gives none.
TEST(Lines, LineEndsAndLastLine)
{
    const struct {
        const char* in;
        std::vector<std::string> out;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.in), c.out) << c.in;
}

TEST(Lines, ReadAndAtomicWrite)
{
    testing_support::ScriptedFileCalls files;
    testing_support::TempDir dir;
    const auto file = dir.path() / "tabla.txt";
    // A file that does not exist reads as nullopt, not as an empty list.
    EXPECT_FALSE(readTextLines(file).has_value());

    ASSERT_TRUE(writeTextLinesAtomic(file, {"Núñez", "120"}, files));
    std::ifstream raw(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    // Stored as CP1252 with CRLF after every line, the last included.
    EXPECT_EQ(bytes, "N\xFA\xF1" "ez\r\n120\r\n");
    EXPECT_EQ(readTextLines(file), (std::vector<std::string>{"Núñez", "120"}));
    // The temporary file used for the swap is gone once the write succeeds.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tabla.txt.tmp"));

    // A write that cannot finish leaves the old file as it was.
    EXPECT_FALSE(writeTextLinesAtomic(dir.path() / "no-such-folder" / "x.txt", {"1"}, files));
    // The failed write into a missing folder has left the existing file readable as before.
    EXPECT_EQ(readTextLines(file), (std::vector<std::string>{"Núñez", "120"}));
}

// Only a regular file named ".<target>.<six letters or digits>.tmp" counts as a leftover of this
// writer. Five characters, a non-alphanumeric one, another target's name, a name without the
// leading dot, and a folder matching the pattern all stay.
TEST(Lines, ANewFileLeftByAStoppedWriteIsRemovedAtTheNextWrite)
{
    testing_support::ScriptedFileCalls files;
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    auto write = [](const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    const auto file = dir.path() / "juego.kvq";
    write(file, "old\r\n");
    // left by a write of this file that never finished: removed
    write(dir.path() / ".juego.kvq.aB3xZ9.tmp", "half");
    // not of this writer's making, or of another file's: kept
    const char* kept[] = {".juego.kvq.aB3xZ.tmp", ".juego.kvq.aB3xZ9!.tmp", ".juego.kvq.a-3xZ9.tmp",
                          ".otro.kvq.aB3xZ9.tmp", "juego.kvq.aB3xZ9.tmp", "juego.kvq.tmp"};
    for (const char* name : kept) write(dir.path() / name, "mine");
    fs::create_directory(dir.path() / ".juego.kvq.qqqqqq.tmp");
    ASSERT_EQ(writeTextLines(file, {"new"}, files), WriteOutcome::Written);
    EXPECT_FALSE(fs::exists(dir.path() / ".juego.kvq.aB3xZ9.tmp"));
    for (const char* name : kept) EXPECT_TRUE(fs::is_regular_file(dir.path() / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir.path() / ".juego.kvq.qqqqqq.tmp"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    // Six kept files, the folder and the target make eight: the write's own temporary file must be
    // gone too.
    EXPECT_EQ(entries, std::size(kept) + 2);  // the kept ones, the folder and the file itself
}

TEST(Lines, WhatStopsAWriteLeavesEveryFileAsItWas)
{
    testing_support::ScriptedFileCalls files;
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    auto write = [](const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const auto other = dir.path() / "other.txt";
    write(other, "other\r\n");
    // Each row gets its own numbered folder and sets up an obstacle on or beside the target before
    // the write.
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        WriteOutcome outcome;
    } rows[] = {
        {"plain", [](const fs::path&) {}, WriteOutcome::Written},
        // files of the user's own beside the target stay as they are
        {"user's file named like a temporary one", [&](const fs::path& f) { write(fs::path(f) += ".tmp", "half"); },
         WriteOutcome::Written},
        {"no write bit", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_write | fs::perms::group_write |
                                                                       fs::perms::others_write,
                                                                   fs::perm_options::remove); },
         WriteOutcome::TargetReadOnly},
        {"folder named like a temporary file", [](const fs::path& f) { fs::create_directory(fs::path(f) += ".tmp"); },
         WriteOutcome::Written},
        {"link named like a temporary file", [&](const fs::path& f) { fs::create_symlink(other, fs::path(f) += ".tmp"); },
         WriteOutcome::Written},
        // even under the very name this writer gives its new files: a
        // link is the user's, whatever it points to
        {"link named as this writer's new file",
         [&](const fs::path& f) {
             // The exact pattern of this writer's leftovers, yet as a link it must stay, and
             // "other" must not be written through it.
             fs::create_symlink(other, f.parent_path() / ("." + f.filename().string() + ".aB3xZ9.tmp"));
         },
         WriteOutcome::Written},
        {"target is a folder", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }, WriteOutcome::IsFolder},
    };
    // Everything in a folder but `skip`: each name with its kind and bytes.
    auto folderState = [&](const fs::path& folder, const fs::path& skip) {
        std::map<std::string, std::string> state;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path() == skip) continue;
            const std::string kind = e.is_symlink() ? "link:" + fs::read_symlink(e.path()).string()
                                     : e.is_directory() ? "folder"
                                                        : "file:" + read(e.path());
            state[e.path().filename().string()] = kind;
        }
        return state;
    };
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto folder = dir.path() / std::to_string(++n);
        fs::create_directory(folder);
        const auto file = folder / (std::string(r.name) + ".txt");
        write(file, "old\r\n");
        r.prepare(file);
        // A target turned into a folder has no bytes to keep, so only the folder state is compared
        // for it.
        const std::string before = fs::is_regular_file(file) ? read(file) : "";
        const auto besides = folderState(folder, file);
        EXPECT_EQ(writeTextLines(file, {"new"}, files), r.outcome);
        // On success the target holds the new text; on a refusal a target that is still a file
        // keeps its old bytes.
        if (r.outcome == WriteOutcome::Written) {
            EXPECT_EQ(read(file), "new\r\n");
        } else if (fs::is_regular_file(file)) {
            EXPECT_EQ(read(file), before);
        }
        // nothing beside the target changed, nothing was left there
        EXPECT_EQ(folderState(folder, file), besides);
    }
    // "other" is what the links in two rows point to; it must come through every row unchanged.
    EXPECT_EQ(read(other), "other\r\n");
}

namespace {

// The folder another user owns, with his files in it: this user may
// write neither.
std::string othersFolder;
// Refuses with EACCES every path that starts with othersFolder, and passes any other path to the
// real access.
int OthersFolderAccess(const char* path, int mode)
{
    if (std::string(path).starts_with(othersFolder)) {
        errno = EACCES;
        return -1;
    }
    return ::access(path, mode);
}

// Another user's file in a folder this user may write.
std::string othersFile;
// Refuses only the exact path othersFile, so its folder stays writable and only the file itself
// reads as not writable.
int OthersFileAccess(const char* path, int mode)
{
    if (path == othersFile) {
        errno = EACCES;
        return -1;
    }
    return ::access(path, mode);
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Another user's folder is named as such, whether the file is there (with
// write bits, though not for this user) or not; another user's file in a
// folder of this user's is read-only. Nothing is written.
TEST(Lines, AFolderThisUserMayNotWriteIsNamedWhetherTheFileIsThereOrNot)
{
    testing_support::ScriptedFileCalls files;
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const auto closed = dir.path() / "ajena";
    fs::create_directory(closed);
    std::ofstream(closed / "old.kvq", std::ios::binary) << "old\r\n";
    // The owner write bit is set, so the mode bits alone look writable; only the hooked access
    // refuses.
    fs::permissions(closed / "old.kvq", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::others_read);
    // The hooks are plain function pointers that cannot capture, so they read these globals
    // instead.
    othersFolder = closed.string();
    othersFile = (dir.path() / "suyo.kvq").string();
    std::ofstream(othersFile, std::ios::binary) << "his\r\n";
    const struct {
        fs::path file;
        int (*access)(const char* path, int mode);
        WriteOutcome outcome;
    } rows[] = {
        {closed / "new.kvq", &OthersFolderAccess, WriteOutcome::NoPermission},
        {closed / "old.kvq", &OthersFolderAccess, WriteOutcome::NoPermission},
        {othersFile, &OthersFileAccess, WriteOutcome::TargetReadOnly},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file.string());
        files.onAccess = r.access;
        EXPECT_EQ(writeTextLines(r.file, {"new"}, files), r.outcome);
    }
    EXPECT_FALSE(fs::exists(closed / "new.kvq"));
    EXPECT_EQ(ReadAll(closed / "old.kvq"), "old\r\n");
    EXPECT_EQ(ReadAll(othersFile), "his\r\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(dir.path())) ++entries;
    // The folder "ajena", "old.kvq" in it and "suyo.kvq": the refused writes left no temporary
    // file behind.
    EXPECT_EQ(entries, 3u);  // the folder, its file and his file: no new file left
}

// A new file takes 0666 less the umask, as an editor's does; a file written
// over keeps its own bits whatever the umask.
TEST(Lines, ANewFileTakesItsModeFromTheUmaskAndAnOldOneKeepsItsOwn)
{
    testing_support::ScriptedFileCalls files;
    namespace fs = std::filesystem;
    using fs::perms;
    testing_support::TempDir dir;
    const auto kept = dir.path() / "old.txt";
    std::ofstream(kept, std::ios::binary) << "old\r\n";
    // 0604 has no group bits, while any of the masks below gives a new file group read, so a
    // written-over file that took the umask would differ.
    const perms keptMode = perms::owner_read | perms::owner_write | perms::others_read;
    fs::permissions(kept, keptMode);
    const struct {
        mode_t umask;
        perms mode;
    } rows[] = {
        {022, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
        {002, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write | perms::others_read},
        {027, perms::owner_read | perms::owner_write | perms::group_read},
        {077, perms::owner_read | perms::owner_write},
    };
    // umask returns the old mask; it is restored right after each pair of writes, before any
    // ASSERT can end the test with the process mask changed.
    const mode_t before = ::umask(022);
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.umask);
        ::umask(r.umask);
        const auto file = dir.path() / ("new" + std::to_string(++n) + ".txt");
        const WriteOutcome fresh = writeTextLines(file, {"new"}, files);
        const WriteOutcome over = writeTextLines(kept, {"new"}, files);
        ::umask(before);
        ASSERT_EQ(fresh, WriteOutcome::Written);
        ASSERT_EQ(over, WriteOutcome::Written);
        // With umask 027, 0666 & ~027 is 0640: owner read and write, group read.
        EXPECT_EQ(fs::status(file).permissions() & perms::all, r.mode);
        EXPECT_EQ(fs::status(kept).permissions() & perms::all, keptMode);
    }
}

namespace {

// A signal arrives before the first write and again after a part: each
// time the write is tried again.
int interruptions = 0;
// Odd calls fail with EINTR and even calls write at most 4 bytes, so the 12 bytes of the test's
// text need at least three writes, each preceded by an interruption. The count lives in a static,
// so it runs on across calls.
ssize_t InterruptedWrite(int fd, const void* data, std::size_t size)
{
    static int calls = 0;
    if (++calls % 2 == 1) {
        ++interruptions;
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(size, 4));
}

}  // namespace

TEST(Lines, AWriteInterruptedBySignalsGoesOn)
{
    testing_support::ScriptedFileCalls files;
    testing_support::TempDir dir;
    const auto file = dir.path() / "tabla.txt";
    files.onWrite = &InterruptedWrite;
    const WriteOutcome outcome = writeTextLines(file, {"Núñez", "120"}, files);
    EXPECT_EQ(outcome, WriteOutcome::Written);
    // At least three interruptions means the writer retried after EINTR and went on after each
    // short write, as the full bytes below confirm.
    EXPECT_GE(interruptions, 3);
    EXPECT_EQ(ReadAll(file), "N\xFA\xF1" "ez\r\n120\r\n");
}
