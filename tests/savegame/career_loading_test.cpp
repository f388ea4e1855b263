// «Cargar partida» as a rule: the file read and checked whole, refused with
// what the player is told, or taken as the running career. (The dialogs and
// the messages: save_load_test; every refusal's line and reason:
// load_refusals_test.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "savegame/career_loading.h"
#include "savegame/saved_files.h"
#include "state/profile.h"
#include "support/rules_rig.h"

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

}  // namespace
