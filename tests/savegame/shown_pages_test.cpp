// What the pages showed of a saved career beyond its file's lines: the
// news page's told lines and the ended qualification's points, kept in a
// page file beside the save and taken back only beside that very file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "life/news.h"
#include "match/match_end.h"
#include "platform/text.h"
#include "savegame/career_state.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "savegame/shown_pages.h"
#include "savegame/told_pages.h"
#include "state/cups.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"
#include "week/weekly_cycle.h"

namespace {

namespace fs = std::filesystem;
using savegame_test::CupTie;
using savegame_test::LoadInto;
using savegame_test::Shown;
using savegame_test::ShownOf;
using savegame_test::SubstituteWithoutAChance;
using savegame_test::TournamentsSummer;
using savegame_test::TwoPages;
using savegame_test::FileBytes;
using savegame_test::CupTieInExtraTime;
using savegame_test::ReadBytes;
using savegame_test::SaveFrom;
using savegame_test::WriteBytes;
using testing_support::RulesRig;

// A career saved and loaded shows its pages as they stood; a save whose
// pages show no more than its lines has no page file, and its load shows
// those lines.
TEST(ShownPages, ASaveAndItsLoadShowThePagesAsTheyStood)
{
    using Step = std::function<void(quindaro::Career&)>;
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool pageFile;
    } cases[] = {
        {"a tie decided in extra time", {CupTieInExtraTime}, true},
        {"a substitute without a chance", {SubstituteWithoutAChance}, true},
        {"the tournament's summer", {TournamentsSummer}, true},
        {"all three",
         {[](quindaro::Career& c) {
              CupTie(c, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 0, 0, "3", 45});
          },
          TournamentsSummer},
         true},
        {"a tie decided in play", {[](quindaro::Career& c) { CupTie(c, quindaro::MatchEnd::FullTime); }}, false},
        // the told line no longer stands beside the line written over it
        {"a new season's news", {SubstituteWithoutAChance, quindaro::WriteSeasonStartNews}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesRig rig;
        rig.startCareer();
        for (const Step& step : c.steps) step(rig.career);
        const Shown before = ShownOf(rig.career);
        const fs::path file = rig.userDir.path() / "Nico.kvq";
        ASSERT_TRUE(SaveFrom(rig, file));
        EXPECT_EQ(fs::exists(quindaro::ShownPagesFile(file)), c.pageFile);

        RulesRig loaded;
        loaded.loadSetUp();
        const auto refusal = LoadInto(loaded, file);
        ASSERT_FALSE(refusal) << refusal->line << ": " << refusal->reason;
        EXPECT_EQ(ShownOf(loaded.career), before);
        // loaded again without its page file: the saved lines, as an
        // earlier version's save shows them
        fs::remove(quindaro::ShownPagesFile(file));
        ASSERT_FALSE(LoadInto(loaded, file));
        const quindaro::NewsState& news = *loaded.career.news;
        EXPECT_EQ(ShownOf(loaded.career), (Shown{quindaro::ShownLine(news.headline), quindaro::ShownLine(news.lead), {}}));
    }
}

// A page file is taken whole and only beside the file it was written
// with: one that does not fit leaves the load's career as it stands.
TEST(ShownPages, APageFileIsTakenOnlyWholeAndBesideItsOwnSave)
{
    const TwoPages two;
    ASSERT_EQ(two.pageLines.size(), 11u);
    const Shown told = ShownOf(two.told.career);
    ASSERT_NE(told, two.untold());

    using Edit = std::function<void(std::vector<std::string>& pages, std::vector<std::string>& saved)>;
    const struct {
        const char* name;
        Edit edit;
        bool taken;
    } cases[] = {
        {"as written", [](auto&, auto&) {}, true},
        {"the save edited afterwards", [](auto&, auto& saved) { saved[700] += "0"; }, false},
        {"another save's", [](auto&, auto& saved) { saved.pop_back(); }, false},
        {"no mark", [](auto& p, auto&) { p[0] = "KWP"; }, false},
        {"cut in a told line", [](auto& p, auto&) { p.resize(4); }, false},
        {"without its end", [](auto& p, auto&) { p.pop_back(); }, false},
        {"a line after its end", [](auto& p, auto&) { p.push_back("puntos"); }, false},
        {"an empty line after its end", [](auto& p, auto&) { p.push_back(""); }, false},
        {"a line it does not know", [](auto& p, auto&) { p.insert(p.begin() + 2, "portada"); }, false},
        {"points that are no number", [](auto& p, auto&) { p[p.size() - 2] = "doce"; }, false},
        // the version before wrote no end line
        {"the version before's", [](auto& p, auto&) { p.pop_back(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pageLines = two.pageLines;
        auto saved = two.savedLines;
        c.edit(pageLines, saved);
        EXPECT_EQ(two.loaded(FileBytes(pageLines), saved), c.taken ? told : two.untold());
    }
}

// The points and lines a page file holds are checked as the reader reads
// them, each with a right end line: only points a qualification gives.
TEST(ShownPages, PointsAreTakenOnlyAsAQualificationGivesThem)
{
    const TwoPages two;
    const struct {
        const char* points;
        std::optional<int> taken;
    } cases[] = {{"12", 12}, {"0", 0}, {"999", 999}, {"-3", {}}, {"12.5", {}}, {"1000", {}}, {"doce", {}}, {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        auto lines = two.pageLines;
        lines.pop_back();
        lines.back() = c.points;
        lines = quindaro::EndedPageLines(lines);
        EXPECT_EQ(two.loaded(FileBytes(lines), two.savedLines).points, c.taken);
    }
}

// Cut at any length, any byte edited, or padded, a page file gives the
// whole page as it was told or the saved lines: never a part, never other
// words.
TEST(ShownPages, ACutEditedOrPaddedPageFileGivesTheWholePageOrTheSavedLines)
{
    const TwoPages two;
    const std::string bytes = FileBytes(two.pageLines);
    const Shown told = ShownOf(two.told.career);
    const Shown untold = two.untold();
    const auto expectWholeOrNone = [&](const std::string& file, const std::string& what) {
        const Shown shown = two.loaded(file, two.savedLines);
        EXPECT_TRUE(shown == told || shown == untold) << what << ": " << testing::PrintToString(shown);
        return shown == told;
    };
    int takenCut = 0;
    for (std::size_t n = 0; n < bytes.size(); ++n) takenCut += expectWholeOrNone(bytes.substr(0, n), "cut at " + std::to_string(n));
    // only the line end of the last line may go
    EXPECT_EQ(takenCut, 2);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const char to : {static_cast<char>(bytes[at] ^ 0x01), static_cast<char>(bytes[at] ^ 0x20), '\n', '0', '\x81'}) {
            if (to == bytes[at]) continue;
            std::string edited = bytes;
            edited[at] = to;
            const bool taken = expectWholeOrNone(edited, "byte " + std::to_string(at) + " edited");
            // a line end may turn into the other kind; nothing else is taken
            EXPECT_TRUE(!taken || bytes[at] == '\r' || bytes[at] == '\n') << "byte " << at;
        }
    }
    for (const std::string& pad : std::vector<std::string>{"x", "\r\n", "puntos\r\n12\r\n", std::string(1, '\0')}) {
        EXPECT_FALSE(expectWholeOrNone(bytes + pad, "padded")) << testing::PrintToString(pad);
    }
}

// A save with nothing more to keep removes the page file an earlier save
// of that name wrote; a file of that name that is not the game's stays as
// it was, and the save says it kept nothing beside it.
TEST(ShownPages, APageFileBesideTheSaveComesAndGoesWithIt)
{
    RulesRig rig;
    rig.startCareer();
    const fs::path file = rig.userDir.path() / "Nico.kvq";
    const fs::path pageFile = quindaro::ShownPagesFile(file);
    EXPECT_EQ(pageFile.filename(), "Nico.kvq.paginas");

    SubstituteWithoutAChance(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    ASSERT_TRUE(fs::exists(pageFile));
    quindaro::WriteSeasonStartNews(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    EXPECT_FALSE(fs::exists(pageFile)) << "the page file of the save before";

    // the player's own files of that name, with something to keep and
    // without: only a file whose end proves it whole is the game's
    SubstituteWithoutAChance(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    const std::string written = ReadBytes(pageFile);
    const auto cut = written.substr(0, written.rfind("fin "));
    for (const std::string& own : {std::string("mis notas\r\n"), std::string("KWP paginas\r\nmis notas\r\n"),
                                   cut, cut + "fin 0123456789abcdef\r\n"}) {
        SCOPED_TRACE(own);
        WriteBytes(pageFile, own);
        for (const bool told : {true, false}) {
            if (told) SubstituteWithoutAChance(rig.career);
            else quindaro::WriteSeasonStartNews(rig.career);
            const auto saved = quindaro::SaveCareerTo(rig.rules(), file);
            EXPECT_EQ(saved.outcome, platform::WriteOutcome::Written);
            EXPECT_EQ(saved.pagesLost, told);
            EXPECT_EQ(ReadBytes(pageFile), own);
        }
    }
    fs::remove(pageFile);

    // a link of that name stays a link, and what it leads to stays as it
    // was: one that leads nowhere, one to itself, one to a page file
    const fs::path elsewhere = rig.userDir.path() / "otra.paginas";
    SubstituteWithoutAChance(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    fs::rename(pageFile, elsewhere);
    const std::string elsewhereBytes = ReadBytes(elsewhere);
    for (const fs::path& target : {rig.userDir.path() / "nada", pageFile, elsewhere}) {
        SCOPED_TRACE(target.filename().string());
        fs::create_symlink(target, pageFile);
        for (const bool told : {true, false}) {
            if (told) SubstituteWithoutAChance(rig.career);
            else quindaro::WriteSeasonStartNews(rig.career);
            EXPECT_EQ(quindaro::SaveCareerTo(rig.rules(), file).pagesLost, told);
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(pageFile)));
            EXPECT_EQ(fs::read_symlink(pageFile), target);
        }
        EXPECT_EQ(ReadBytes(elsewhere), elsewhereBytes);
        fs::remove(pageFile);
    }
    fs::remove(elsewhere);
}

// A page file the disk refuses: the save stands and says so, and what was
// there, an earlier save's page file, goes, though the file's lines read
// the same as that save's: its pages told otherwise.
TEST(ShownPages, APageFileTheDiskRefusesLeavesTheSavedLines)
{
    RulesRig rig;
    rig.startCareer();
    const fs::path file = rig.userDir.path() / "Nico.kvq";
    SubstituteWithoutAChance(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    const std::string firstSave = ReadBytes(file);
    testing_support::SetWeekMatch(rig.career, {"1", "0", "titular", 0, 0, "3", 70});
    quindaro::ReportLeagueMatch(rig.career);
    const std::string savedLead = rig.career.news->lead;
    ASSERT_NE(ShownOf(rig.career).lead, savedLead);
    // a disk with no room for the page file
    rig.files.onWrite = savegame_test::NoRoomFor("KWP paginas");
    const auto saved = quindaro::SaveCareerTo(rig.rules(), file);
    rig.files.onWrite = nullptr;
    EXPECT_EQ(saved.outcome, platform::WriteOutcome::Written);
    EXPECT_TRUE(saved.pagesLost);
    ASSERT_EQ(ReadBytes(file), firstSave);
    EXPECT_FALSE(fs::exists(quindaro::ShownPagesFile(file)));
    RulesRig loaded;
    loaded.loadSetUp();
    ASSERT_FALSE(LoadInto(loaded, file));
    EXPECT_EQ(ShownOf(loaded.career).lead, savedLead);
}

// A told line with a letter Windows-1252 cannot hold: the page file ends
// with the digest of its lines as they are read back, and loads.
TEST(ShownPages, AToldLineWithALetterTheFileCannotHoldLoads)
{
    RulesRig rig;
    rig.startCareer();
    SubstituteWithoutAChance(rig.career);
    rig.career.news->toldLead.text += " Lo vio Őrs Kővári.";
    const fs::path file = rig.userDir.path() / "Nico.kvq";
    ASSERT_TRUE(SaveFrom(rig, file));
    Shown expected = ShownOf(rig.career);
    expected.lead = platform::cp1252ToUtf8(platform::utf8ToCp1252(expected.lead));
    ASSERT_NE(expected.lead.find("Lo vio ?rs K?vári."), std::string::npos);

    RulesRig loaded;
    loaded.loadSetUp();
    ASSERT_FALSE(LoadInto(loaded, file));
    EXPECT_EQ(ShownOf(loaded.career), expected);
}

// A page file of two saves, as a save leaves it while it writes: beside
// each save the part written for it, and beside the same lines twice the
// later part.
TEST(ShownPages, APageFileOfTwoSavesShowsEachItsOwnPart)
{
    const TwoPages two;
    const Shown told = ShownOf(two.told.career);
    auto other = two.savedLines;
    other[700] += "0";
    // the part of `two`'s page file after its mark and digest
    const std::vector<std::string> ownPart(two.pageLines.begin() + 2, two.pageLines.end() - 1);
    // a part for `saved`: its digest is the one an end line of those lines holds
    const auto part = [](const std::vector<std::string>& saved, const std::vector<std::string>& lines) {
        std::vector<std::string> all = {"KWP paginas", quindaro::EndedPageLines(saved).back().substr(4)};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    };
    const auto file = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> lines;
        for (const auto& p : parts) lines.insert(lines.end(), p.begin(), p.end());
        return FileBytes(quindaro::EndedPageLines(lines));
    };
    ASSERT_EQ(file({part(two.savedLines, ownPart)}), FileBytes(two.pageLines));
    const std::vector<std::string> otherPart = {"puntos", "3"};
    Shown otherShown = two.untold();
    otherShown.points = 3;
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> saved;
        Shown shown;
    } cases[] = {
        {"its own part first", file({part(two.savedLines, ownPart), part(other, otherPart)}), two.savedLines, told},
        {"its own part last", file({part(other, otherPart), part(two.savedLines, ownPart)}), two.savedLines, told},
        {"beside the other save", file({part(two.savedLines, ownPart), part(other, otherPart)}), other, otherShown},
        {"the same lines twice", file({part(two.savedLines, otherPart), part(two.savedLines, ownPart)}),
         two.savedLines, told},
        {"the same lines twice, nothing more the last time",
         file({part(two.savedLines, ownPart), part(two.savedLines, {})}), two.savedLines, two.untold()},
        {"a part without its digest", file({part(other, otherPart), {"KWP paginas"}}), other, two.untold()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(two.loaded(c.file, c.saved), c.shown);
    }
}

// The program killed while it saves, as the save stops at a call to the
// disk: the new file it was writing stays half-written where it got, and
// nothing after runs.
struct Killed {};

// The save of the running career into `file` stopped at its `at`-th call
// to the disk (from 1), the files left as a kill leaves them; false when
// the save got through before.
bool SaveKilledAt(RulesRig& rig, const fs::path& file, int at)
{
    int calls = 0;
    int open = -1;
    rig.files.onAccess = [&](const char* path, int mode) {
        if (++calls == at) throw Killed{};
        return ::access(path, mode);
    };
    rig.files.onWrite = [&](int fd, const void* data, std::size_t size) -> ssize_t {
        if (++calls != at) return ::write(fd, data, size);
        open = fd;
        (void)!::write(fd, data, size / 2);
        throw Killed{};
    };
    bool killed = false;
    try {
        quindaro::SaveCareerTo(rig.rules(), file);
    } catch (const Killed&) {
        killed = true;
    }
    rig.files.onAccess = nullptr;
    rig.files.onWrite = nullptr;
    if (open >= 0) ::close(open);  // as the system closes a killed program's files
    return killed;
}

// What a load of `file` shows.
Shown LoadedFrom(const fs::path& file)
{
    RulesRig loaded;
    loaded.loadSetUp();
    const auto refusal = LoadInto(loaded, file);
    EXPECT_FALSE(refusal) << refusal->line << ": " << refusal->reason;
    return ShownOf(loaded.career);
}

// The names in a folder that a save writes under for a moment.
std::vector<std::string> NewFilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() == ".tmp") names.push_back(e.path().filename().string());
    }
    return names;
}

// A save over an earlier one, killed at each of its steps in turn: the
// load shows the old save as it was saved or the new one, never the new
// save with the old pages nor with its lines alone; the next save in that
// folder removes what the killed one left, and a save of the career again
// shows it whole. So too over the page file a stopped save left.
TEST(ShownPages, ASaveKilledAtAnyStepLeavesTheOldPairOrTheNew)
{
    using Step = std::function<void(quindaro::Career&)>;
    const Step nothing = [](quindaro::Career&) {};
    const Step toldOtherwise = [](quindaro::Career& c) {
        testing_support::SetWeekMatch(c, {"1", "0", "titular", 0, 0, "3", 70});
        quindaro::ReportLeagueMatch(c);
    };
    const Step cupSummer = [](quindaro::Career& c) {
        CupTieInExtraTime(c);
        TournamentsSummer(c);
    };
    const Step toldNothingMore = [](quindaro::Career& c) {
        c.news->toldHeadline = {};
        c.news->toldLead = {};
    };
    const struct {
        const char* name;
        Step old, next;
        Step stopped = nullptr;  // a save between them stopped once its page file was ready
    } cases[] = {
        {"told more, then more and otherwise", SubstituteWithoutAChance, cupSummer},
        {"told more, then nothing more", SubstituteWithoutAChance, quindaro::WriteSeasonStartNews},
        {"nothing more, then told more", nothing, SubstituteWithoutAChance},
        {"the same lines, told otherwise", SubstituteWithoutAChance, toldOtherwise},
        {"a stopped save's lines again, with nothing more", nothing, toldNothingMore, SubstituteWithoutAChance},
        {"a stopped save's lines again, told otherwise", CupTieInExtraTime, toldOtherwise, SubstituteWithoutAChance},
    };
    for (const auto& c : cases) {
        int killedAfterTheSave = 0;
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(c.name) + ", killed at call " + std::to_string(at));
            RulesRig rig;
            rig.startCareer();
            const fs::path file = rig.userDir.path() / "Nico.kvq";
            c.old(rig.career);
            ASSERT_TRUE(SaveFrom(rig, file));
            const std::string oldBytes = ReadBytes(file);
            const Shown oldShown = LoadedFrom(file);
            ASSERT_EQ(oldShown, ShownOf(rig.career));
            if (c.stopped) {
                c.stopped(rig.career);
                quindaro::PageFileOfASave(rig.rules(), file, quindaro::SavedGameLines(quindaro::CaptureCareer(rig.rules())))
                    .Prepare();
                ASSERT_EQ(LoadedFrom(file), oldShown);
            }
            c.next(rig.career);
            const std::string newBytes = FileBytes(quindaro::SavedGameLines(quindaro::CaptureCareer(rig.rules())));
            const Shown newShown = ShownOf(rig.career);
            ASSERT_NE(newShown, oldShown);

            const bool killed = SaveKilledAt(rig, file, at);
            const std::string bytes = ReadBytes(file);
            const Shown shown = LoadedFrom(file);
            if (bytes == newBytes && bytes == oldBytes) {
                EXPECT_TRUE(shown == oldShown || shown == newShown) << testing::PrintToString(shown);
            } else if (bytes == newBytes) {
                EXPECT_EQ(shown, newShown);
            } else {
                EXPECT_EQ(bytes, oldBytes);
                EXPECT_EQ(shown, oldShown);
            }
            // killed as the save's own file was written: the moment after
            // its new file took the old one's place, too
            for (const std::string& name : NewFilesIn(rig.userDir.path())) {
                if (name.starts_with(".Nico.kvq.paginas.") || !name.starts_with(".Nico.kvq.")) continue;
                fs::remove(rig.userDir.path() / name);
                WriteBytes(file, newBytes);
                EXPECT_EQ(LoadedFrom(file), newShown) << "right after the save's file";
                ++killedAfterTheSave;
            }
            if (!killed) {
                EXPECT_EQ(NewFilesIn(rig.userDir.path()), std::vector<std::string>{});
                break;
            }
            // another save there, then the career saved again
            ASSERT_TRUE(SaveFrom(rig, rig.userDir.path() / "Otra.kvq"));
            EXPECT_EQ(NewFilesIn(rig.userDir.path()), std::vector<std::string>{});
            ASSERT_TRUE(SaveFrom(rig, file));
            EXPECT_EQ(LoadedFrom(file), newShown);
            ASSERT_LT(at, 40) << "a save that never ends";
        }
        EXPECT_GT(killedAfterTheSave, 0) << c.name << ": no kill fell as the save's file was written";
    }
}

}  // namespace
