// What the pages showed of a saved career beyond its file's lines: the
// news page's told lines and the ended qualification's points, kept in a
// page file beside the save and taken back only beside that very file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
// of that name wrote; a file of that name that is not a page file stays as
// it was, and one that cannot be written leaves the save's lines shown,
// not the earlier page file's, though the file's lines read the same.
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

    // the user's own file of that name, with something to keep and without
    SubstituteWithoutAChance(rig.career);
    WriteBytes(pageFile, "mis notas\r\n");
    ASSERT_TRUE(SaveFrom(rig, file));
    quindaro::WriteSeasonStartNews(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    EXPECT_EQ(ReadBytes(pageFile), "mis notas\r\n");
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
            ASSERT_TRUE(SaveFrom(rig, file));
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(pageFile)));
            EXPECT_EQ(fs::read_symlink(pageFile), target);
        }
        EXPECT_EQ(ReadBytes(elsewhere), elsewhereBytes);
        fs::remove(pageFile);
    }
    fs::remove(elsewhere);

    // a page file written, then a save over it that tells otherwise
    // beside the same lines, whose page file the disk refuses
    SubstituteWithoutAChance(rig.career);
    ASSERT_TRUE(SaveFrom(rig, file));
    const std::string firstSave = ReadBytes(file);
    testing_support::SetWeekMatch(rig.career, {"1", "0", "titular", 0, 0, "3", 70});
    quindaro::ReportLeagueMatch(rig.career);
    const std::string savedLead = rig.career.news->lead;
    const auto lines = quindaro::SavedGameLines(quindaro::CaptureCareer(rig.rules()));
    ASSERT_EQ(platform::writeTextLines(file, lines, rig.files), platform::WriteOutcome::Written);
    ASSERT_EQ(ReadBytes(file), firstSave);
    rig.files.onWrite = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    quindaro::KeepShownPages(rig.rules(), file, lines);
    rig.files.onWrite = nullptr;
    EXPECT_FALSE(fs::exists(pageFile));
    RulesRig loaded;
    loaded.loadSetUp();
    ASSERT_FALSE(LoadInto(loaded, file));
    EXPECT_EQ(quindaro::ShownLine(loaded.career.news->lead, loaded.career.news->toldLead), savedLead);
}

}  // namespace
