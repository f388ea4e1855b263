// The tournament screens as the match engine finds them, their button, and
// the season turnover's resets of the match screen.

#include <gtest/gtest.h>

#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "support/game_rig.h"

namespace {

TEST(TournamentScreens, DesignState)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    struct Screen {
        quindaro::TournamentScreen& screen;
        int finalRow;
        std::vector<const char*> rounds;
    };
    const Screen screens[] = {
        {*g.wm, 6, {"Octavos de final", "Cuartos de final", "Semifinal", "Final"}},
        {*g.uicup, 5, {"Cuartos de final", "Semifinal", "Final"}},
    };
    for (const auto& s : screens) {
        auto& t = s.screen;
        EXPECT_EQ(t.finalRow(), s.finalRow);
        EXPECT_EQ(t.spnr.caption(), "1");
        EXPECT_EQ(t.wmp.caption(), "0");
        EXPECT_EQ(t.tore.caption(), "0");
        EXPECT_EQ(t.tur.caption(), "");
        EXPECT_EQ(t.Command1.caption(), "Siguiente partido");
        EXPECT_EQ(t.we[7].caption(), "Ganador:");
        EXPECT_FALSE(t.we[7].visible());
        EXPECT_FALSE(t.welt.visible());
        for (int i = 0; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.bo[i].visible(), i < 3) << t.name() << " row " << i;
            EXPECT_FALSE(t.gegst[i].visible());
            EXPECT_EQ(t.tb[i].caption(), "");
        }
        for (int i = 3; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.ru[i].caption(), s.rounds[static_cast<std::size_t>(i - 3)]);
            EXPECT_FALSE(t.ru[i].visible());
            EXPECT_EQ(t.st[i].caption(), "-");
            EXPECT_EQ(t.put[i].caption(), ":");
        }
        EXPECT_FALSE(t.ru.exists(2));
        EXPECT_FALSE(t.bo.exists(s.finalRow + 1));
        EXPECT_THROW(t.geg[s.finalRow + 1], platform::GameError);
    }
}

}  // namespace
