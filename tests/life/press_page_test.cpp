// The press page: its buttons, the report under them and the television's
// invitation, as the player presses them.

#include <gtest/gtest.h>

#include <string>

#include "life/press_screen.h"
#include "life/tv_studio_screen.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/game_rig.h"

using testing_support::GameRig;

TEST(PressScreen, ResignationButtonToggles)
{
    GameRig rig;
    auto& g = rig.g();
    auto& press = *g.pressScreen;
    press.show();
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 1);
    EXPECT_EQ(press.Command1[0].caption(), "Retirar la renuncia");
    press.Command1[0].setEnabled(true);  // each use waits for the next half season
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 0);
    EXPECT_EQ(press.Command1[0].caption(), "Anunciar la renuncia a la selección nacional");
}

TEST(PressScreen, StatementsByTheirDraw)
{
    const struct {
        int index;
        double u;
        const char* reportStart;
        int coach, fans, press;
    } cases[] = {
        {1, 0.3, "El entrenador se toma la crítica", 2, 1, 0},
        {1, 0.31, "El entrenador está enfadado", -1, 0, 1},
        {2, 0.5, "Al entrenador no le gustan", -1, 0, 1},
        {2, 0.51, "Al entrenador le gusta que", 1, 0, -1},
        {3, 0.3, "A la afición le extraña", 0, -1, 1},
        {3, 0.9, "La afición siente", 0, 2, 1},
        {4, 0.7, "La afición está enfadada", 0, -2, -1},
        {4, 0.71, "Tras tus críticas, la afición promete", 0, 1, 1},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.startCareer();
        auto& g = rig.g();
        auto& rec = *g.career.record;
        rec.coach = 20;  // no clamping here
        rec.fans = -20;
        rec.press = 3;
        rec.nationalCoach = 7;
        auto& press = *g.pressScreen;
        press.show();
        rig.platform.random.push({c.u});
        press.Command1[c.index].click();
        EXPECT_EQ(press.Label1.caption().rfind(c.reportStart, 0), 0u) << c.index << " " << c.u;
        EXPECT_EQ(rec.coach, 20 + c.coach) << c.index << " " << c.u;
        EXPECT_EQ(rec.fans, -20 + c.fans) << c.index << " " << c.u;
        EXPECT_EQ(rec.press, 3 + c.press) << c.index << " " << c.u;
        EXPECT_EQ(rec.nationalCoach, 7);
        EXPECT_FALSE(press.Command1[c.index].enabled());
        for (int i = 0; i < 6; ++i) {
            if (i != c.index) {
                EXPECT_TRUE(press.Command1[i].enabled()) << i;
            }
        }
        EXPECT_EQ(rig.platform.random.remaining(), 0u);
    }
}

TEST(PressScreen, ResignationAndItsWithdrawal)
{
    GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    auto& press = *g.pressScreen;
    g.career.record->nationalCoach = 2;
    press.show();
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 1);
    EXPECT_EQ(press.Command1[0].caption(), "Retirar la renuncia");
    EXPECT_FALSE(press.Command1[0].enabled());
    EXPECT_EQ(g.career.nationalTeam->standing.value_or(""), "Sin selección");
    EXPECT_EQ(std::to_string(g.career.record->nationalCoach), "-3");
    EXPECT_EQ(press.Label1.caption(), "¡El seleccionador acepta tu renuncia!");
    press.Command1[0].setEnabled(true);  // the next half season
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 0);
    EXPECT_EQ(press.Command1[0].caption(), "Anunciar la renuncia a la selección nacional");
    EXPECT_FALSE(press.Command1[0].enabled());
    EXPECT_EQ(std::to_string(g.career.record->nationalCoach), "-4");
    EXPECT_EQ(press.Label1.caption(), "El seleccionador ya sabe que has retirado tu renuncia.");
}

TEST(PressScreen, TelevisionInvitation)
{
    const struct {
        const char* press;
        const char* goals;
        const char* refusal;  // nullptr: the studio opens
    } cases[] = {
        {"4", "20", "No le caes muy bien a la prensa. Ninguna cadena de televisión quiere invitarte."},
        {"5", "8", "El público ni se entera de que existes. Tienes que marcar más goles."},
        {"5", "9", nullptr},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.startCareer("Ñico");
        auto& g = rig.g();
        g.career.record->press = static_cast<int>(platform::val(c.press));
        g.career.record->goals[0] = static_cast<int>(platform::val(c.goals));
        auto& press = *g.pressScreen;
        press.show();
        rig.messages.clear();
        rig.platform.random.push({0.0});  // the first question's draw
        press.Command1[5].click();
        // No statement yet: the card says the press waits.
        EXPECT_EQ(press.Label1.caption(), "La prensa espera declaraciones.") << c.press << "/" << c.goals;
        if (c.refusal != nullptr) {
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0].title, "No hay invitación");
            EXPECT_EQ(rig.messages[0].text, c.refusal);
            EXPECT_EQ(rig.messages[0].picture, 9);
            EXPECT_TRUE(press.Command1[5].enabled());
            continue;
        }
        EXPECT_TRUE(rig.messages.empty());
        EXPECT_FALSE(press.Command1[5].enabled());
        auto& studio = *g.tvStudioScreen;
        EXPECT_TRUE(studio.isVisible());
        EXPECT_TRUE(press.isVisible());
        EXPECT_EQ(studio.Label1.caption(),
                  "Hoy queremos dar la bienvenida a Ñico, " +
                      platform::clubNamed(g.career.profile->club, platform::ClubCase::Of) + ".");
        EXPECT_TRUE(studio.Command1[0].enabled());
        EXPECT_TRUE(studio.Command1[1].enabled());
    }
}
