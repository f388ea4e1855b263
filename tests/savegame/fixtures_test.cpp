// The saved games under tests/fixtures/saves: careers of 10, 18 and 20
// clubs, and the two older generations cut from the 18-club file. Each
// loads and re-saves byte for byte. QUINDARO_WRITE_SAVES=1 writes them anew
// from their scripted careers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"
#include "savegame/career_rig.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;

const std::filesystem::path kSaves = std::filesystem::path(QUINDARO_FIXTURES_DIR) / "saves";

struct Fixture {
    const char* file;
    int country;  // set-up flag of the league
    const char* name;
    int clubs;
};
constexpr Fixture kFixtures[] = {
    {"clubs10.kvq", 6, "Otto Brückner", 10},
    {"clubs18.kvq", 0, "Nicolás", 18},
    {"clubs20.kvq", 1, "Jim", 20},
};

std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

TEST(SavedGameFixtures, WrittenFromTheirCareers)
{
    if (!std::getenv("QUINDARO_WRITE_SAVES")) GTEST_SKIP() << "only when writing the fixtures";
    std::filesystem::create_directories(kSaves);
    for (const auto& f : kFixtures) {
        CareerRig rig;
        rig.begin(f.country, f.name);
        if (f.clubs == 18) savegame_test::MakeRich(rig.g());
        rig.save(kSaves / f.file);
    }
    const auto lines = platform::splitLines(ReadBytes(kSaves / "clubs18.kvq"));
    auto second = std::vector<std::string>(lines.begin(), lines.begin() + 928 + 222);
    savegame_test::WriteBytes(kSaves / "clubs18-gen2.kvq", Join(second));
    auto first = std::vector<std::string>(lines.begin(), lines.begin() + 928 + 199);
    first.push_back(lines.back());  // the paid actions' line
    savegame_test::WriteBytes(kSaves / "clubs18-gen1.kvq", Join(first));
}

TEST(SavedGameFixtures, TheLayoutAsStored)
{
    const std::string bytes = ReadBytes(kSaves / "clubs18.kvq");
    const auto lines = platform::splitLines(bytes);
    ASSERT_EQ(lines.size(), 1152u);
    EXPECT_EQ(lines[1127], "neue Version");
    EXPECT_EQ(lines[1150], "neue Version");
    EXPECT_EQ(lines[928 + 153 - 1], " 5 ");    // matchday
    EXPECT_EQ(lines[928 + 181 - 1], " 1 ");    // the private coach ticked
    EXPECT_EQ(lines[928 + 182 - 1], " 0 ");    // risky investments not
    EXPECT_EQ(lines[670 + 86 - 1], "-3");      // the coach's rating
    EXPECT_EQ(lines.back(), "False");          // paid actions used this week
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
        CareerRig rig;
        rig.loadAtSetup(kSaves / file);
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].title, " Cargado");
        rig.save(rig.dir() / "again.kvq");
        EXPECT_EQ(ReadBytes(rig.dir() / "again.kvq"), ReadBytes(kSaves / file));
    }
    // the older generations come back as the third
    for (const char* file : {"clubs18-gen1.kvq", "clubs18-gen2.kvq"}) {
        SCOPED_TRACE(file);
        CareerRig rig;
        rig.loadAtSetup(kSaves / file);
        EXPECT_EQ(rig.messages.at(0).title, " Cargado");
        rig.save(rig.dir() / "again.kvq");
        EXPECT_EQ(platform::splitLines(ReadBytes(rig.dir() / "again.kvq")).size(), 1152u);
    }
}

}  // namespace
