#include <gtest/gtest.h>

#include "support/game_rig.h"

using testing_support::GameRig;

TEST(HelpTopics, TitlesAndPictures)
{
    GameRig rig;
    rig.startCareer();
    auto& main = *rig.g().Form10;
    const struct {
        platform::Label* entry;
        const char* title;
        int picture;
        const char* mentions;  // a word the text must explain
    } cases[] = {
        {&main.Label5, "Ayudando para la Estadísticas", 9, "goleadores"},
        {&main.Label14, "Ayudando para la Marcador más alto", 8, "Actualización del mejor marcador"},
        {&main.Label12, "Ayudando para la Privado", 9, "casino"},
        {&main.Label23, "Ayudando para la Periódico", 9, "casarse"},
        {&main.Label11, "Ayudando para la Prensa", 9, "renuncia"},
        {&main.Label7, "Ayudando para la Nacional", 6, "condición"},
        {&main.Label19, "Ayudando para la Tabla", 9, "temporada"},
        {&main.Label20, "Ayudando para la Entrenamiento", 8, "puntos"},
        {&main.Label16, "Ayudando para la Juego", 8, "Vamos!"},
        {&main.Label18, "Ayudando para la oportunidad de anotar", 8, "barra"},
        {&main.Label22, "Ayudando para la Fin de la temporada", 9, "cambiar"},
    };
    for (const auto& c : cases) c.entry->click();
    ASSERT_EQ(rig.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = rig.messages[i];
        EXPECT_EQ(shown.title, cases[i].title);
        EXPECT_EQ(shown.picture, cases[i].picture) << shown.title;  // exactly one picture each time
        EXPECT_NE(shown.text.find(cases[i].mentions), std::string::npos) << shown.title;
        EXPECT_FALSE(shown.quitButtons) << shown.title;
    }
    EXPECT_EQ(rig.g().stage().activeForm(), &main);
}
