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
using savegame_test::LoadInto;
using savegame_test::ReadBytes;
using savegame_test::SaveFrom;
using savegame_test::WriteBytes;
using testing_support::RulesRig;

// A cup tie won 2-1, the player lined up as `m` says.
void CupTie(quindaro::Career& c, quindaro::MatchEnd end, const testing_support::WeekMatch& m = {"2", "1", "titular", 0, 3})
{
    testing_support::SetWeekMatch(c, m, "UD Marisal", "Real Almadrén");
    c.week->matchday = 6;
    c.week->kind = quindaro::MatchKind::Cup;
    c.cups->cupRound = 2;
    quindaro::ReportCupMatch(c, end);
}

// Won in extra time: the page tells «en la prórroga».
void CupTieInExtraTime(quindaro::Career& c) { CupTie(c, quindaro::MatchEnd::ExtraTime); }

// A league match the player came on in at half-time and had no chance in.
void SubstituteWithoutAChance(quindaro::Career& c)
{
    testing_support::SetWeekMatch(c, {"1", "0", "titular", 0, 0, "3", 45});
    quindaro::ReportLeagueMatch(c);
}

// The qualification's points kept from the season's turn.
void TournamentsSummer(quindaro::Career& c) { c.nationalTeam->endedQualifierPoints = 12; }

// What the pages show: the headline, the lead, the qualification's points.
struct Shown {
    std::string headline, lead;
    std::optional<int> points;
    bool operator==(const Shown&) const = default;
};
Shown ShownOf(const quindaro::Career& c)
{
    const quindaro::NewsState& news = *c.news;
    return {quindaro::ShownHeadline(news), quindaro::ShownLine(news.lead, news.toldLead), c.nationalTeam->endedQualifierPoints};
}
void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "«" << s.headline << "» «" << s.lead << "» " << (s.points ? std::to_string(*s.points) : "no points");
}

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
    RulesRig rig;
    rig.startCareer();
    CupTie(rig.career, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 0, 0, "3", 45});
    TournamentsSummer(rig.career);
    const auto savedLines = quindaro::SavedGameLines(quindaro::CaptureCareer(rig.rules()));
    const auto pages = quindaro::ShownPagesLines(rig.career, savedLines);
    ASSERT_EQ(pages.size(), 10u);
    const Shown told = ShownOf(rig.career);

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
        {"cut after the points' name", [](auto& p, auto&) { p.pop_back(); }, false},
        {"a line it does not know", [](auto& p, auto&) { p.insert(p.begin() + 2, "portada"); }, false},
        {"points that are no number", [](auto& p, auto&) { p.back() = "doce"; }, false},
        {"points below zero", [](auto& p, auto&) { p.back() = "-3"; }, false},
        {"points with a fraction", [](auto& p, auto&) { p.back() = "12.5"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pageLines = pages;
        auto saved = savedLines;
        c.edit(pageLines, saved);
        RulesRig loaded;
        loaded.startCareer();
        *loaded.career.news = *rig.career.news;
        loaded.career.news->toldHeadline = {};
        loaded.career.news->toldLead = {};
        const Shown untold = ShownOf(loaded.career);
        quindaro::TakeShownPages(loaded.career, pageLines, saved);
        EXPECT_EQ(ShownOf(loaded.career), c.taken ? told : untold);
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
