// The league table's points in a saved game. The load takes three points a
// matchday up to the one to play, as it always has, so that no earlier save
// is refused; past that a file is refused at the line, told by the bound of
// the matchdays played that the season page's «Jornada» counts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"

namespace {

using quindaro::SavedGame;
using quindaro::SaveRefusal;

// A fixture's bytes with some of its lines (from 1) changed.
std::string WithLines(const std::string& bytes, const std::vector<std::pair<int, std::string>>& changes)
{
    auto lines = platform::splitLines(bytes);
    for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
    std::string changed;
    for (const auto& line : lines) changed += line + "\r\n";
    return changed;
}

TEST(TablePoints, AtMostThreePointsAMatchdayUpToTheOneToPlay)
{
    // «Jornada 3», «Jornada 5», «Jornada 4» on the season page
    const std::pair<const char*, const char*> fixtures[] = {
        {"clubs10.kvq", "tras la jornada 2, ningún equipo puede tener más de seis puntos"},
        {"clubs18.kvq", "tras la jornada 4, ningún equipo puede tener más de 12 puntos"},
        {"clubs20.kvq", "tras la jornada 3, ningún equipo puede tener más de nueve puntos"},
    };
    for (const auto& [fixture, told] : fixtures) {
        SCOPED_TRACE(fixture);
        const std::string bytes = savegame_test::ReadBytes(savegame_test::kSavedFixtures / fixture);
        const auto original = quindaro::DecodeSavedGame(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(original));
        const int clubs = std::get<SavedGame>(original).lastTeamIndex + 1;
        const int m = std::get<SavedGame>(original).Spieltag;
        ASSERT_GT(m, 0);
        const int p = quindaro::SavedP(clubs);
        const int top = p + 170;                      // the leader's points in the table
        const int last = p + 171 + 5 * (clubs - 1);   // the last club's in the season order
        const std::string most = std::to_string(3 * m);

        // the leader and the last club on three points a matchday up to the
        // one to play are taken, as before
        const auto full = quindaro::DecodeSavedGame(WithLines(bytes, {{top, most}, {p + 171, most}, {last, most}}));
        ASSERT_TRUE(std::holds_alternative<SavedGame>(full));
        EXPECT_EQ(std::get<SavedGame>(full).table.front().punkteso, most);

        struct Row {
            const char* what;
            int line;
            int points;
        } rows[] = {
            {"the leader one point past every match won", top, 3 * m + 1},
            {"the leader one round ahead", top, 3 * (m + 1)},
            {"the last club one round ahead in the season order", last, 3 * (m + 1)},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.what);
            const auto decoded = quindaro::DecodeSavedGame(WithLines(bytes, {{r.line, std::to_string(r.points)}}));
            if (!std::holds_alternative<SaveRefusal>(decoded)) {
                ADD_FAILURE() << "taken";
                continue;
            }
            const auto& refusal = std::get<SaveRefusal>(decoded);
            EXPECT_EQ(refusal.line, r.line);
            EXPECT_NE(refusal.reason.find(std::string(told) + " (dice «" + std::to_string(r.points) + "»)"), std::string::npos)
                << refusal.reason;
        }
    }
}

}  // namespace
