// What a load takes, as the rule reads the file (LoadSavedCareer) at the
// set-up: a fraction where play keeps a whole number, and the fortune's
// points scored anew. What the load refuses: load_refusals_test; the
// message box and the screens after a load: load_checks_test.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "state/match.h"
#include "life/private_life.h"
#include "state/score.h"
#include "support/rules_rig.h"

namespace {

using Outcome = quindaro::CareerLoaded::Outcome;
using savegame_test::Changed;
using savegame_test::kSavedFixtures;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;
using testing_support::RulesRig;

// The club's strength kept while the nation plays and the second legs due
// are whole numbers in play; an edited file's fraction there loads as play
// reckons with it, and saves as the load took it.
TEST(LoadChecks, AFractionWherePlayKeepsAWholeNumberLoadsAsPlayReckonsWithIt)
{
    constexpr int kClubStrengthLine = 928 + 148;
    constexpr int kSecondLegsLine = 928 + 222;
    const struct {
        int line;
        const char* text;
        std::optional<int> clubStrength, secondLegsDue;
        const char* saved;
    } cases[] = {
        {kClubStrengthLine, "55.7", 55, 0, " 55 "},
        {kClubStrengthLine, "-3.5", -4, 0, "-4 "},
        {kClubStrengthLine, "-3,5", -4, 0, "-4 "},  // a comma for the point, as the reader takes it
        {kClubStrengthLine, "", std::nullopt, 0, ""},
        {kSecondLegsLine, "0.5", std::nullopt, 1, " 1 "},  // a part of a leg is still a leg to play
        {kSecondLegsLine, "0.25", std::nullopt, 1, " 1 "},
        {kSecondLegsLine, "0,5", std::nullopt, 1, " 1 "},
        {kSecondLegsLine, "-0", std::nullopt, 0, " 0 "},
        {kSecondLegsLine, "", std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " «" << c.text << "»");
        RulesRig rig;
        rig.loadSetUp();
        const auto file = Changed(rig.userDir.path() / "edited.kvq", "clubs18.kvq", {{c.line, c.text}});
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
        ASSERT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
        const auto& match = *rig.career.match;
        EXPECT_EQ(match.clubStrength, c.clubStrength);
        EXPECT_EQ(match.secondLegsDue, c.secondLegsDue);
        const auto again = rig.userDir.path() / "again.kvq";
        ASSERT_TRUE(savegame_test::SaveFrom(rig, again));
        EXPECT_EQ(platform::splitLines(ReadBytes(again)).at(static_cast<std::size_t>(c.line - 1)), c.saved);
    }
}

// The fortune's points and the verdict a file holds are scored anew when
// its age, family, coach or money leave a fresh career's, and kept when the
// file changes none of them: a file whose points do not match its fortune
// (7 for 750, «Paquete» for 0) shows which.
TEST(LoadChecks, TheFortuneIsScoredAnewWhenTheFileLeavesAFreshCareer)
{
    const struct {
        const char* what;
        std::function<void(quindaro::SavedGame&)> change;
        double points;
        const char* verdict;
    } cases[] = {
        {"nothing", [](quindaro::SavedGame&) {}, 7, "Paquete"},
        {"the salary", [](quindaro::SavedGame& s) { s.money[0] = "900"; }, 0, "Tuercebotas"},
        {"the bank", [](quindaro::SavedGame& s) { s.money[1] = "751"; }, 0, "Tuercebotas"},
        {"the possessions", [](quindaro::SavedGame& s) { s.money[2] = "10"; }, 0, "Tuercebotas"},
        {"the fortune", [](quindaro::SavedGame& s) { s.money[3] = "25000"; }, 2, "Tuercebotas"},
        {"the age", [](quindaro::SavedGame& s) { s.age = s.Label51 = "20"; }, 0, "Tuercebotas"},
        {"a child", [](quindaro::SavedGame& s) { s.children = "1"; }, 0, "Tuercebotas"},
        {"the coach", [](quindaro::SavedGame& s) { s.Check1 = 1; }, 0, "Tuercebotas"},
    };
    const auto decoded = quindaro::DecodeSavedGame(ReadBytes(kSavedFixtures / "clubs18.kvq"));
    ASSERT_TRUE(std::holds_alternative<quindaro::SavedGame>(decoded));
    // A fresh career's private life and money, saved at the set-up before
    // the first matchday: its age not yet set, on either line, nor its
    // strength.
    quindaro::SavedGame fresh = std::get<quindaro::SavedGame>(decoded);
    fresh.Spieltag = 0;
    fresh.Label51 = "";
    fresh.Label61 = "";
    for (auto& row : fresh.table) row.punkteso = row.punkte = "0";
    fresh.Runde = fresh.Rundeue = fresh.b = fresh.bue = fresh.cu = 0;
    fresh.money = {"750", "750", "0", "750"};
    fresh.vakt = "0";
    fresh.marital = std::string(quindaro::kSingle);
    fresh.partner = "-";
    fresh.children = "0";
    fresh.age = "";
    fresh.Check1 = 0;
    fresh.score = "0";
    fresh.scve = "7";
    fresh.verdict = "Paquete";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quindaro::SavedGame saved = fresh;
        c.change(saved);
        RulesRig rig;
        rig.loadSetUp();
        const auto file = rig.userDir.path() / "fortune.kvq";
        WriteBytes(file, quindaro::EncodeSavedGame(saved));
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
        ASSERT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
        EXPECT_EQ(rig.career.score->fortune, c.points);
        EXPECT_EQ(rig.career.score->verdict, c.verdict);
    }
}

}  // namespace
