#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "training/career_score_screen.h"

using testing_support::GameRig;

TEST(CareerScore, VerdictBands)
{
    const struct {
        long long score;
        const char* verdict;
    } cases[] = {
        {-5, "Lavaplatos"},
        {99, "Lavaplatos"},
        {100, "Pie de hierro"},
        {219, "Pie de hierro"},
        {220, "Novato"},
        {399, "Maravilla de nueve días"},
        {400, "Profesional promedio"},
        {599, "Jugador clave"},
        {600, "Estrella Regional"},
        {700, "Clase Internacional"},
        {899, "Clase Mundial"},
        {900, "Supe estrella"},
        {998, "Supe estrella"},
        {999, "Supe estrella"},
        {1000, "Uno de los mejores de todos los tiempos"},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::CareerClass(c.score), c.verdict) << c.score;

    GameRig rig;
    auto& page = *rig.g().Form6;
    page.score.setCaption("999.9");
    page.totalscore();
    EXPECT_EQ(page.Label1[20].caption(), "Supe estrella");
}

TEST(CareerScore, RestartLinkStartsANewGame)
{
    GameRig rig;
    auto& g = rig.g();
    g.Form6->show();
    g.Form6->Label10.show();
    g.Form6->Label10.click();
    EXPECT_FALSE(g.Form6.object().isLoaded());
    EXPECT_EQ(g.stage().activeForm(), &g.Formstart.object());
}

TEST(PressScreen, ResignationButtonToggles)
{
    GameRig rig;
    auto& g = rig.g();
    auto& press = *g.Form7;
    press.show();
    press.Command1[0].click();
    EXPECT_EQ(g.Form2->rueck, 1);
    EXPECT_EQ(press.Command1[0].caption(), "Renuncia a la renuncia");
    press.Command1[0].click();
    EXPECT_EQ(g.Form2->rueck, 0);
    EXPECT_EQ(press.Command1[0].caption(), "Anunciando la rencuncia de la Selección Nacional");
}
