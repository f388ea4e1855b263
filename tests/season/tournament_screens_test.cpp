// The tournament screens as the match engine finds them, their button, and
// the season turnover's resets of the match screen.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
            EXPECT_EQ(t.put[i].caption(), "");  // no score, no mark
        }
        EXPECT_FALSE(t.ru.exists(2));
        EXPECT_FALSE(t.bo.exists(s.finalRow + 1));
        EXPECT_THROW(t.geg[s.finalRow + 1], platform::GameError);
    }
}

// A row's score shows «2-1»: the mark between the two scores stands while
// the row has a score, and goes with it; never a lone mark.
TEST(TournamentScreens, TheScoresMarkStandsOnlyBesideAScore)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    auto& wm = *g.wm;
    auto& cup = *g.uicup;
    // Each screen's rows with their marks: the group rows' own, then the knock-out rows'.
    std::vector<std::pair<platform::Label*, platform::Label*>> rows;  // the own score, the mark
    for (int i = 0; i < 3; ++i) rows.emplace_back(&wm.tb[i], &wm.Label6[i]);
    for (int i = 3; i <= wm.finalRow(); ++i) rows.emplace_back(&wm.tb[i], &wm.put[i]);
    const int cupMarks[3] = {9, 6, 3};
    for (int i = 0; i < 3; ++i) rows.emplace_back(&cup.tb[i], &cup.Label2[cupMarks[i]]);
    for (int i = 3; i <= cup.finalRow(); ++i) rows.emplace_back(&cup.tb[i], &cup.put[i]);
    for (auto [score, mark] : rows) {
        SCOPED_TRACE(score->fullName());
        EXPECT_EQ(mark->caption(), "");
        score->setCaption("2");
        EXPECT_EQ(mark->caption(), "-");
        score->setCaption("");
        EXPECT_EQ(mark->caption(), "");
    }
}

}  // namespace
