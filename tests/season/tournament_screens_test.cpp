// The tournament screens as the match engine finds them, their button, and
// the season turnover's resets of the match screen.

#include <gtest/gtest.h>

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
        {*g.wm, 6, {"Octavos de Final", "Cuartos de Final", "Semifinal", "Final"}},
        {*g.uicup, 5, {"Cuartos de Final", "Semifinal", "Final"}},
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

TEST(TournamentScreens, NationalTournamentButton)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    auto& wm = *g.wm;
    wm.tur.setCaption("Campeonato Europeo");
    wm.nast.setCaption("71");
    for (int i = 0; i <= 6; ++i) {
        wm.bo[i].setCaption("Patria");
        wm.geg[i].setCaption("Rival" + std::to_string(i));
        wm.gegst[i].setCaption(std::to_string(60 + i));
    }
    wm.spnr.setCaption("5");
    wm.show();
    wm.Command1.click();
    auto& m = *g.Form2;
    EXPECT_EQ(m.Label2[0].caption(), "Partido del C. europeo");
    EXPECT_EQ(m.Label2[4].caption(), "Estadio del C. europeo");
    EXPECT_EQ(m.Label2[1].caption(), "5");
    EXPECT_EQ(m.Label2[2].caption(), "Patria");
    EXPECT_EQ(m.Label2[3].caption(), "Rival4");
    EXPECT_EQ(m.Label2[5].caption(), "71");
    EXPECT_EQ(m.Label2[6].caption(), "64");
    EXPECT_EQ(m.Spielart, 3);
    EXPECT_EQ(m.halbzeit, 45);
    EXPECT_TRUE(m.start.visible());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(wm.spnr.caption(), "6");

    // "Fin" closes the tournament for the next one.
    m.gewna = 0;
    wm.Command1.setCaption("Fin");
    wm.wmp.setCaption("7");
    wm.tore.setCaption("2");
    wm.welt.setCaption("Rival6");
    wm.welt.show();
    wm.we[7].show();
    wm.show();
    wm.Command1.click();
    EXPECT_EQ(wm.Command1.caption(), "Siguiente partido");
    EXPECT_EQ(m.gewna, 1);
    EXPECT_EQ(wm.spnr.caption(), "1");
    EXPECT_EQ(wm.wmp.caption(), "0");
    EXPECT_EQ(wm.tore.caption(), "0");
    EXPECT_EQ(wm.tur.caption(), "");
    EXPECT_EQ(wm.welt.caption(), "");
    EXPECT_FALSE(wm.welt.visible());
    EXPECT_FALSE(wm.we[7].visible());
}

TEST(NationalTeamScreen, QualificationFields)
{
    testing_support::GameRig rig;
    auto& national = *rig.g().national;
    EXPECT_EQ(national.punktena.caption(), "0");
    EXPECT_EQ(national.nagegner[0].caption(), "-");
    EXPECT_EQ(national.nagegner[1].caption(), "-");
    EXPECT_FALSE(national.nagegner.exists(2));
}

}  // namespace
