// Words the screens once showed in another form: a save made before still
// loads, shows the word as the game says it now, and saves it that way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/saved_game.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

const std::filesystem::path kSaves = std::filesystem::path(QUINDARO_FIXTURES_DIR) / "saves";

// The season screen's matchday box of the next match (Form3.Label1(7)).
int MatchdayLine(int clubs) { return quindaro::SavedP(clubs) + 147; }

TEST(OldSavedWords, AFreeWeekSavedInGermanComesBackAsLibre)
{
    const struct {
        const char* fixture;
        int clubs;
        const char* saved;  // the matchday line as an older game wrote it
        const char* shown;  // the box after the load, and the line of the next save
    } cases[] = {
        {"clubs18.kvq", 18, "frei", "libre"},
        {"clubs10.kvq", 10, "frei", "libre"},
        {"clubs20.kvq", 20, "frei", "libre"},
        // what is no old word stays as it was
        {"clubs18.kvq", 18, "libre", "libre"},
        {"clubs18.kvq", 18, "-", "-"},
        {"clubs18.kvq", 18, "12", "12"},
        {"clubs18.kvq", 18, "Frei", "Frei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        const auto at = static_cast<std::size_t>(MatchdayLine(c.clubs) - 1);
        ASSERT_LT(at, lines.size());
        lines[at] = c.saved;
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";  // the file's own bytes
        WriteBytes(old, bytes);

        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, " Cargado") << rig.messages[0].text;
        EXPECT_EQ(rig.g().Form3->Label1[7].caption(), c.shown);

        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const auto saved = platform::splitLines(ReadBytes(again));
        ASSERT_EQ(saved.size(), lines.size());
        EXPECT_EQ(saved[at], c.shown);
        for (std::size_t i = 0; i < lines.size(); ++i) {  // nothing else moves
            if (i != at) {
                EXPECT_EQ(saved[i], lines[i]) << "line " << i + 1;
            }
        }
    }
}

}  // namespace
