// A file the reader takes plays on and saves into a file it takes again:
// play stops its money and its counts at the lines' bounds, and the reader
// takes on a line only what play writes there.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chance/chance_bookings.h"
#include "life/money.h"
#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "season/season_number.h"
#include "state/counted.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/record.h"
#include "state/score.h"
#include "support/rules_rig.h"
#include "training/career_score.h"

namespace {

using Outcome = quindaro::CareerLoaded::Outcome;
using savegame_test::Changed;
using savegame_test::kSavedFixtures;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;
using testing_support::RulesRig;

constexpr int p = 670;  // clubs18.kvq's anchors
constexpr int q = 928;
const std::filesystem::path kStart = std::filesystem::path(testing_support::FixturesDir()) / "old-games" /
                                     "2026-12-16-810ff45-start.kvq";

// The file at `from` with some lines (from 1) changed, as the reader meets it.
std::variant<quindaro::SavedGame, quindaro::SaveRefusal> Edited(const std::filesystem::path& from,
                                                                 const std::vector<std::pair<int, std::string>>& changes)
{
    auto lines = platform::splitLines(platform::cp1252ToUtf8(ReadBytes(from)));
    for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
    return quindaro::ParseSavedGameLines(lines);
}

// The running career saved and read back: the reader's refusal, or none.
std::string SavedAndReadBack(RulesRig& rig)
{
    const auto file = rig.userDir.path() / "played.kvq";
    if (!savegame_test::SaveFrom(rig, file)) return "not saved";
    const auto decoded = quindaro::DecodeSavedGame(ReadBytes(file));
    if (const auto* refusal = std::get_if<quindaro::SaveRefusal>(&decoded)) return refusal->reason;
    return "";
}

// Money at the reader's ceiling, moved on by play: every move stops there,
// either way, and the save loads again.
TEST(PlayedBounds, MoneyStopsAtTheCeilingAndItsSaveLoads)
{
    constexpr double top = quindaro::kMostMoney;
    const struct {
        const char* move;
        double bank;
        std::function<void(quindaro::Career&)> run;
        double bankAfter, fortuneAfter;
    } cases[] = {
        {"a week's pay", top - 250, [](quindaro::Career& c) { quindaro::BookCash(c, 750); }, top, top},
        {"a raise paid at once", top, [](quindaro::Career& c) { quindaro::SetSalary(c, 900, 5000); }, top, top},
        {"a loss past the bottom", -top, [](quindaro::Career& c) { quindaro::BookCash(c, -750.5); }, -top, -top},
        {"a purchase", -top, [](quindaro::Career& c) { quindaro::BuyPossession(c, 700); }, -top, -top},
        {"the fortune reckoned from the holdings", top,
         [](quindaro::Career& c) {
             c.money->possessions = 5000;
             quindaro::RecomputeFortune(c);
         },
         top, top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        RulesRig rig;
        ASSERT_FALSE(savegame_test::LoadInto(rig, kSavedFixtures / "clubs18.kvq"));
        auto& money = *rig.career.money;
        money.bank = c.bank;
        money.fortune = c.bank;
        c.run(rig.career);
        EXPECT_EQ(money.bank, c.bankAfter);
        EXPECT_EQ(money.fortune, c.fortuneAfter);
        EXPECT_EQ(SavedAndReadBack(rig), "");
    }
}

// The counts that only grow stop at the 16 bits a save keeps them in.
TEST(PlayedBounds, CountsStopAtTheTopAndTheirSaveLoads)
{
    RulesRig rig;
    ASSERT_FALSE(savegame_test::LoadInto(rig, kSavedFixtures / "clubs18.kvq"));
    auto& record = *rig.career.record;
    auto& score = *rig.career.score;
    record.season = quindaro::kMostCounted;
    record.goals[0] = quindaro::kMostCounted;
    record.careerGoals[0] = quindaro::kMostCounted - 1;
    score.trophyCount[0] = quindaro::kMostCounted;
    score.trophyPoints[0] = quindaro::kMostCounted - 2;
    rig.career.week->kind = quindaro::MatchKind::League;
    quindaro::CountPlayerGoal(rig.rules());
    quindaro::BookTrophy(score, quindaro::Trophy::WorldCup, 25);
    EXPECT_EQ(record.goals[0], quindaro::kMostCounted);
    EXPECT_EQ(record.careerGoals[0], quindaro::kMostCounted);
    EXPECT_EQ(score.trophyCount[0], quindaro::kMostCounted);
    EXPECT_EQ(score.trophyPoints[0], quindaro::kMostCounted);
    EXPECT_EQ(SavedAndReadBack(rig), "");
    quindaro::AdvanceSeasonNumber(rig.career);  // the season's end, its table started anew
    EXPECT_EQ(record.season, quindaro::kMostCounted);

    int count = 7;
    quindaro::CountOn(count, 3);
    EXPECT_EQ(count, 10);  // below the top a count moves on as before
}

// The age may be missing only where a new game's set-up leaves it: before
// the first matchday, on both of its lines, with no strength either.
TEST(PlayedBounds, AnEmptyAgeOnlyBeforeTheCareerStarts)
{
    const std::string why = "la edad del jugador solo puede estar vacía antes de que empiece la carrera, y en esta partida la carrera ya ha empezado ";
    const struct {
        const char* name;
        std::filesystem::path file;
        std::vector<std::pair<int, std::string>> changes;
        int line;  // 0: taken
        std::string reason;
    } cases[] = {
        {"the set-up's save", kStart, {{p + 4, ""}, {p + 7, ""}, {q + 174, ""}}, 0, ""},
        {"mid-season, the private life's line", kSavedFixtures / "clubs18.kvq", {{q + 174, ""}}, q + 174,
         why + "(la línea está vacía; la línea 1081 dice «5»)"},
        {"mid-season, the header's line", kSavedFixtures / "clubs18.kvq", {{p + 4, ""}, {q + 174, ""}}, p + 4,
         why + "(la línea está vacía; la línea 1081 dice «5»)"},
        {"before the first matchday, the other line set", kStart, {{q + 174, ""}, {p + 7, ""}}, q + 174,
         why + "(la línea está vacía; la línea 674 dice «19»)"},
        {"before the first matchday, the strength set", kStart, {{p + 4, ""}, {q + 174, ""}}, p + 4,
         why + "(la línea está vacía; la línea 677 dice «150»)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = Edited(c.file, c.changes);
        const auto* refusal = std::get_if<quindaro::SaveRefusal>(&read);
        if (c.line == 0) {
            EXPECT_EQ(refusal, nullptr) << refusal->reason;
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->line, c.line);
        EXPECT_EQ(refusal->reason, c.reason);
    }
}

// No rule takes a skill below nothing, so no file may hold one.
TEST(PlayedBounds, ASkillBelowNothingIsRefused)
{
    const struct {
        int line;
        const char* text;
        bool taken;
    } cases[] = {
        {q + 128, "0", true},     {q + 128, "998.9", true}, {q + 128, "-1", false}, {q + 133, "-0.5", false},
        {q + 128, "1000", false}, {q + 134, "-3", false},   {q + 134, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " «" << c.text << "»");
        const auto read = Edited(kSavedFixtures / "clubs18.kvq", {{c.line, c.text}});
        const auto* refusal = std::get_if<quindaro::SaveRefusal>(&read);
        if (c.taken) {
            EXPECT_EQ(refusal, nullptr) << refusal->reason;
            continue;
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->line, c.line);
        const std::string what = c.line == q + 134 ? "el total de las habilidades del jugador no es válido"
                                                   : "una habilidad del jugador no es válida";
        EXPECT_EQ(refusal->reason, what + " (dice «" + std::string(c.text) + "»)");
    }
}

// The shares' value with a comma for its point loads as the reader took
// it, and saves so.
TEST(PlayedBounds, AShareValueWithACommaLoadsAsTheReaderTookIt)
{
    for (const char* text : {"2,5", "2.5"}) {
        SCOPED_TRACE(text);
        RulesRig rig;
        rig.loadSetUp();
        const auto file = Changed(rig.userDir.path() / "edited.kvq", "clubs18.kvq", {{q + 205, text}});
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
        ASSERT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
        EXPECT_EQ(rig.career.money->shares, 2.5);
        const auto again = rig.userDir.path() / "again.kvq";
        ASSERT_TRUE(savegame_test::SaveFrom(rig, again));
        EXPECT_EQ(platform::splitLines(ReadBytes(again)).at(q + 205 - 1), "2.5");
    }
}

}  // namespace
