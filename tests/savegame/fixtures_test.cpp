// The saved games under tests/fixtures/saves: careers of 10, 18 and 20
// clubs played by the soak player into their season, and the two older
// generations cut from the 18-club file. Each loads and re-saves byte for
// byte. (Written from their careers, and their next week played:
// savegame/corpus_test.cpp.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "support/source_paths.h"

namespace {

using savegame_test::LoadInto;
using savegame_test::ReadBytes;
using savegame_test::SaveFrom;
using testing_support::RulesRig;

const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

TEST(SavedGameFixtures, TheLayoutAsStored)
{
    const std::string bytes = ReadBytes(kSaves / "clubs18.kvq");
    const auto lines = platform::splitLines(bytes);
    ASSERT_EQ(lines.size(), 1152u);
    EXPECT_EQ(lines[1127], "neue Version");
    EXPECT_EQ(lines[1150], "neue Version");
    EXPECT_EQ(lines[928 + 153 - 1], " 5 ");  // matchday
    EXPECT_EQ(lines[670 + 83 - 1], "2");     // season
    EXPECT_EQ(lines[631], " 17 ");
    EXPECT_NE(bytes.find("Nicol\xE1" "s\r\n"), std::string::npos);
    std::size_t ends = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) ends += bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
    EXPECT_EQ(ends, 1152u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1152);
}

TEST(SavedGameFixtures, EachLoadsAndSavesTheSameBytes)
{
    for (const char* file : {"clubs10.kvq", "clubs18.kvq", "clubs20.kvq"}) {
        SCOPED_TRACE(file);
        RulesRig rig;
        rig.loadSetUp();  // the program's start, then «Cargar partida» on the set-up
        const auto refusal = LoadInto(rig, kSaves / file);
        ASSERT_FALSE(refusal) << refusal->reason;
        ASSERT_TRUE(SaveFrom(rig, rig.userDir.path() / "again.kvq"));
        savegame_test::ExpectSameButTodaysWords(ReadBytes(kSaves / file), ReadBytes(rig.userDir.path() / "again.kvq"));
    }
    // the older generations come back as the third
    for (const char* file : {"clubs18-gen1.kvq", "clubs18-gen2.kvq"}) {
        SCOPED_TRACE(file);
        RulesRig rig;
        rig.loadSetUp();
        const auto refusal = LoadInto(rig, kSaves / file);
        EXPECT_FALSE(refusal) << refusal->reason;
        ASSERT_TRUE(SaveFrom(rig, rig.userDir.path() / "again.kvq"));
        EXPECT_EQ(platform::splitLines(ReadBytes(rig.userDir.path() / "again.kvq")).size(), 1152u);
    }
}

}  // namespace
