// Saved games the play fuzzer found that the reader took and the game
// could not play on: each is now refused at its line, in the game's words.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "support/source_paths.h"

namespace {

const std::filesystem::path kRefused = std::filesystem::path(testing_support::FixturesDir()) / "refused";

TEST(FoundSaves, EachIsRefusedAtItsLineInTheGamesWords)
{
    const struct {
        const char* file;
        int line;
        const char* reason;
    } cases[] = {
        // a European week at matchday 31 whose tie was never drawn: played,
        // the next week's draw brought an eighth tie
        {"european-week-without-its-draw.kvq", 1099,
         "el partido de esta semana es europeo, pero ya se han jugado las seis eliminatorias sorteadas y aún no se ha "
         "sorteado la siguiente (dice «2»; la línea 1107 dice «6»)"},
        // a cup week at matchday 29 with its six rounds drawn and all six
        // won: played, it booked a seventh rival
        {"cup-week-without-its-draw.kvq", 1029,
         "el partido de esta semana es de copa, pero el equipo del jugador ya ha ganado las seis rondas de la copa y no le "
         "queda ninguna por jugar (dice «1»; la línea 1030 dice «6»)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = savegame_test::ReadBytes(kRefused / c.file);
        ASSERT_FALSE(bytes.empty());
        const auto decoded = quindaro::DecodeSavedGame(bytes);
        const auto* refusal = std::get_if<quindaro::SaveRefusal>(&decoded);
        ASSERT_NE(refusal, nullptr) << "taken";
        EXPECT_EQ(refusal->line, c.line);
        EXPECT_EQ(refusal->reason, c.reason);
    }
}

}  // namespace
