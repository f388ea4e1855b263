// Words the screens once showed in another form: a save made before still
// loads, shows the word as the game says it now, and saves it that way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "match/match_screen.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/saved_game.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

const std::filesystem::path kSaves = std::filesystem::path(QUINDARO_FIXTURES_DIR) / "saves";

// A line of the save and the caption it is put back into.
struct Place {
    const char* name;
    int offset;
    enum From { P, Q, File } from;  // counted from the next match, the match block or the file's start
    std::string (*shown)(quindaro::Game&);
};
const Place kMatchday{"matchday box", 147, Place::P, [](quindaro::Game& g) { return g.Form3->Label1[7].caption(); }};
const Place kOwnName{"own side's box", 142, Place::P, [](quindaro::Game& g) { return g.Form3->Label1[2].caption(); }};
const Place kEuropeanCup{"season's European cup", 150, Place::P,
                         [](quindaro::Game& g) { return g.Form3->wetin.caption(); }};
const Place kHeaderKind{"match header's competition", 141, Place::Q,
                        [](quindaro::Game& g) { return g.Form2->Label2[0].caption(); }};
// The name of the fourth country of the world's leagues.
const Place kSpain{"fourth country", 2 + 63 * 3, Place::File,
                   [](quindaro::Game& g) { return g.ver.worldLeagues[3].name; }};
const Place kHeaderStrength{"match header's own strength", 146, Place::Q,
                            [](quindaro::Game& g) { return g.Form2->Label2[5].caption(); }};

TEST(OldSavedWords, GermanAndEnglishWordsOfAnOlderSaveComeBackInSpanish)
{
    const struct {
        const char* fixture;
        int clubs;
        const Place& place;
        const char* saved;  // the line as an older game wrote it
        const char* shown;  // the caption after the load, and the line of the next save
    } cases[] = {
        {"clubs18.kvq", 18, kMatchday, "frei", "libre"},
        {"clubs10.kvq", 10, kMatchday, "frei", "libre"},
        {"clubs20.kvq", 20, kMatchday, "frei", "libre"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken", "Equipo"},
        {"clubs20.kvq", 20, kHeaderStrength, "Spielstärken", "-"},
        {"clubs20.kvq", 20, kEuropeanCup, "Champions league", "Liga de Campeones"},
        {"clubs20.kvq", 20, kHeaderKind, "Champions league", "Liga de Campeones"},
        {"clubs10.kvq", 10, kSpain, "Espana", "España"},
        // what is no old word stays as it was
        {"clubs18.kvq", 18, kMatchday, "libre", "libre"},
        {"clubs18.kvq", 18, kMatchday, "12", "12"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken FC", "Spielstärken FC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.place.name + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        const int first = c.place.from == Place::P   ? quindaro::SavedP(c.clubs)
                          : c.place.from == Place::Q ? quindaro::SavedQ(c.clubs)
                                                     : 0;
        const auto at = static_cast<std::size_t>(first + c.place.offset - 1);
        ASSERT_LT(at, lines.size());
        lines[at] = platform::utf8ToCp1252(c.saved);
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";  // the file's own bytes
        WriteBytes(old, bytes);

        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        EXPECT_EQ(c.place.shown(rig.g()), c.shown);

        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const auto saved = platform::splitLines(ReadBytes(again));
        ASSERT_EQ(saved.size(), lines.size());
        EXPECT_EQ(saved[at], platform::utf8ToCp1252(c.shown));
        for (std::size_t i = 0; i < lines.size(); ++i) {  // nothing else moves
            if (i != at) {
                EXPECT_EQ(saved[i], lines[i]) << "line " << i + 1;
            }
        }
    }
}

}  // namespace
