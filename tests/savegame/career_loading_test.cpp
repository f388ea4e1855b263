// «Cargar partida» as a rule: the file read and checked whole, refused with
// what the player is told, or taken as the running career; «Guardar
// partida» as a rule, when it fails and what it clears away. (The dialogs
// and the messages: save_load_test; every refusal's line and reason:
// load_refusals_test; the page file beside a save: shown_pages_test.)

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "life/news.h"
#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "savegame/shown_pages.h"
#include "savegame/told_pages.h"
#include "state/profile.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"
#include "week/weekly_cycle.h"

namespace {

using Outcome = quindaro::CareerLoaded::Outcome;
using savegame_test::kSavedFixtures;

TEST(CareerLoading, AFileTheLoadDoesNotTakeLeavesTheCareerAsItWas)
{
    testing_support::RulesRig rig;
    rig.startCareer("Antes");
    const std::filesystem::path dir = rig.userDir.path();
    savegame_test::WriteBytes(dir / "big.kvq", std::string(quindaro::kMaxSavedGameBytes + 1, 'x'));
    savegame_test::WriteBytes(dir / "note.kvq", "una nota\r\n");
    std::filesystem::create_directory(dir / "folder.kvq");
    const struct {
        const char* what;
        std::filesystem::path file;
        Outcome outcome;
        int line;
        const char* reason;
    } cases[] = {
        {"no such file", dir / "missing.kvq", Outcome::Unread, 0, ""},
        {"a folder", dir / "folder.kvq", Outcome::Unread, 0, ""},
        {"one byte too large", dir / "big.kvq", Outcome::Refused, 0, "es demasiado grande para ser una partida guardada"},
        {"no saved game", dir / "note.kvq", Outcome::NoSavedGame, 0, ""},
        {"a line out of its bounds", savegame_test::Changed(dir / "damaged.kvq", "clubs18.kvq", {{670 + 4, "nan"}}),
         Outcome::Refused, 670 + 4, "la edad del jugador no es un número (dice «nan»)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), c.file);
        EXPECT_EQ(loaded.outcome, c.outcome);
        EXPECT_EQ(loaded.refusal.line, c.line);
        EXPECT_EQ(loaded.refusal.reason, c.reason);
        EXPECT_EQ(rig.career.profile->name, "Antes");
    }
}

TEST(CareerLoading, ASavedGameBecomesTheRunningCareer)
{
    testing_support::RulesRig rig;
    rig.startCareer("Antes");
    const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), kSavedFixtures / "clubs18.kvq");
    EXPECT_EQ(loaded.outcome, Outcome::Loaded);
    EXPECT_EQ(rig.career.profile->name, "Nicolás");
    EXPECT_TRUE(rig.port.told.empty());
    EXPECT_EQ(rig.random.remaining(), 0u);
}

// A save that fails leaves the old save and its page file byte for byte,
// whatever the career's pages tell now, and is not taken as written.
TEST(CareerSaving, AFailedSaveLeavesTheOldSaveAndItsPageFileAsTheyWere)
{
    namespace fs = std::filesystem;
    using Step = void (*)(quindaro::Career&);
    const Step nothing = [](quindaro::Career&) {};
    const Step toldOtherwise = [](quindaro::Career& c) {
        testing_support::SetWeekMatch(c, {"1", "0", "titular", 0, 0, "3", 70});
        quindaro::ReportLeagueMatch(c);
    };
    // the save's own file refused, its page file not
    const auto readOnly = [](testing_support::RulesRig&, const fs::path& file) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    };
    const auto fullDisk = [](testing_support::RulesRig& rig, const fs::path&) {
        rig.files.onWrite = savegame_test::NoRoomFor("KWP\r\n");
    };
    using Refusal = std::function<void(testing_support::RulesRig&, const fs::path&)>;
    const struct {
        const char* name;
        Step old, next;
    } careers[] = {
        {"told more, then more", savegame_test::SubstituteWithoutAChance, savegame_test::CupTieInExtraTime},
        {"told more, then nothing more", savegame_test::SubstituteWithoutAChance, quindaro::WriteSeasonStartNews},
        {"told more, then otherwise beside the same lines", savegame_test::SubstituteWithoutAChance, toldOtherwise},
        {"nothing more, then told more", nothing, savegame_test::SubstituteWithoutAChance},
    };
    const struct {
        const char* name;
        Refusal refuse;
        platform::WriteOutcome outcome;
    } refusals[] = {
        {"read-only", readOnly, platform::WriteOutcome::TargetReadOnly},
        {"a full disk", fullDisk, platform::WriteOutcome::DiskFull},
    };
    for (const auto& c : careers) {
        for (const auto& r : refusals) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.name);
            testing_support::RulesRig rig;
            rig.startCareer();
            const fs::path file = rig.userDir.path() / "Nico.kvq";
            const fs::path pageFile = quindaro::ShownPagesFile(file);
            c.old(rig.career);
            ASSERT_TRUE(savegame_test::SaveFrom(rig, file));
            const std::string oldBytes = savegame_test::ReadBytes(file);
            const bool hadPages = fs::exists(pageFile);
            const std::string oldPages = hadPages ? savegame_test::ReadBytes(pageFile) : "";
            c.next(rig.career);

            r.refuse(rig, file);
            const quindaro::CareerSaved saved = quindaro::SaveCareerTo(rig.rules(), file);
            rig.files.onWrite = nullptr;
            EXPECT_EQ(saved.outcome, r.outcome);
            EXPECT_FALSE(saved.pagesLost);
            EXPECT_EQ(savegame_test::ReadBytes(file), oldBytes);
            ASSERT_EQ(fs::exists(pageFile), hadPages);
            if (hadPages) {
                EXPECT_EQ(savegame_test::ReadBytes(pageFile), oldPages);
            }
            for (const auto& e : fs::directory_iterator(rig.userDir.path())) {
                EXPECT_NE(e.path().extension(), ".tmp") << e.path();
            }
        }
    }
}

// A save removes the new files that saves stopped half-way left in its
// folder, of any save and page file there and of its own file whatever its
// name: plain files under that very name only, never a link, a folder or a
// file of the player's.
TEST(CareerSaving, ASaveRemovesTheNewFilesStoppedSavesLeftInItsFolder)
{
    namespace fs = std::filesystem;
    testing_support::RulesRig rig;
    rig.startCareer();
    const fs::path dir = rig.userDir.path();
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {".Otra.kvq.x7Yq2B.tmp", true},
        {".Otra.KVQ.x7Yq2B.tmp", true},
        {".Otra.kvq.paginas.Ab3dE9.tmp", true},
        {".Nico.partida.Ab3dE9.tmp", true},  // the save's own, whatever its name ends in
        {".Nico.partida.paginas.Ab3dE9.tmp", true},
        {".Otra.partida.Ab3dE9.tmp", false},  // no save's name
        {".notas.txt.Ab3dE9.tmp", false},
        {".Otra.kvq.x7Yq2.tmp", false},     // five letters
        {".Otra.kvq.x7Yq2BB.tmp", false},   // seven
        {".Otra.kvq.x7Y-2B.tmp", false},    // not a letter of the name
        {".Otra.kvq.x7Yq2B.tmp~", false},
        {"Otra.kvq.x7Yq2B.tmp", false},     // no leading dot
        {".Otra.kvqx7Yq2B.tmp", false},
        {".Otra.kvq.paginasx.Ab3dE9.tmp", false},
    };
    for (const auto& f : files) savegame_test::WriteBytes(dir / f.name, "KWP\r\n");
    fs::create_directory(dir / ".Carpeta.kvq.x7Yq2B.tmp");
    savegame_test::WriteBytes(dir / "notas.txt", "mis notas\r\n");
    fs::create_symlink("notas.txt", dir / ".Enlace.kvq.x7Yq2B.tmp");
    fs::create_symlink("nada", dir / ".Roto.kvq.x7Yq2B.tmp");

    ASSERT_TRUE(savegame_test::SaveFrom(rig, dir / "Nico.partida"));
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(dir / f.name), !f.removed) << f.name;
    }
    EXPECT_TRUE(fs::is_directory(dir / ".Carpeta.kvq.x7Yq2B.tmp"));
    EXPECT_EQ(fs::read_symlink(dir / ".Enlace.kvq.x7Yq2B.tmp"), "notas.txt");
    EXPECT_EQ(fs::read_symlink(dir / ".Roto.kvq.x7Yq2B.tmp"), "nada");
    EXPECT_EQ(savegame_test::ReadBytes(dir / "notas.txt"), "mis notas\r\n");

    // a save that fails removes none of them
    savegame_test::WriteBytes(dir / ".Otra.kvq.x7Yq2B.tmp", "KWP\r\n");
    fs::create_directory(dir / "carpeta.kvq");
    EXPECT_EQ(quindaro::SaveCareerTo(rig.rules(), dir / "carpeta.kvq").outcome, platform::WriteOutcome::IsFolder);
    EXPECT_TRUE(fs::exists(dir / ".Otra.kvq.x7Yq2B.tmp"));
}

}  // namespace
