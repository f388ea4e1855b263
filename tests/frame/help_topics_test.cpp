/*
 * Clicks each help entry on the main screen of a started career and checks the message each click
 * shows: its title, picture, a key word in its text, and no quit buttons. The main form must stay
 * active afterwards. A second part checks that some topic texts name the real captions of buttons
 * on other screens.
 */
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
        {&main.Label5, "Ayuda: Estadísticas", 9, "goleadores"},
        {&main.Label14, "Ayuda: Puntuación", 8, "puntuación"},
        {&main.Label12, "Ayuda: Vida privada", 9, "casino"},
        {&main.Label23, "Ayuda: Periódico", 9, "casarse"},
        {&main.Label11, "Ayuda: Prensa", 9, "renuncia"},
        {&main.Label7, "Ayuda: Selección nacional", 6, "condición"},
        {&main.Label19, "Ayuda: Tabla", 9, "temporada"},
        {&main.Label20, "Ayuda: Entrenamiento", 8, "puntos"},
        {&main.Label16, "Ayuda: Partido", 8, "partido"},
        {&main.Label18, "Ayuda: Ocasión de gol", 8, "barra"},
        {&main.Label22, "Ayuda: Fin de la temporada", 9, "cambiar"},
    };
    // All clicks come first; each must record exactly one message, so messages[i] belongs to
    // cases[i].
    for (const auto& c : cases) c.entry->click();
    ASSERT_EQ(rig.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = rig.messages[i];
        EXPECT_EQ(shown.title, cases[i].title);
        // Ties the title to the clicked label, e.g. Label5's caption "Estadísticas" gives "Ayuda:
        // Estadísticas".
        EXPECT_EQ(shown.title, "Ayuda: " + cases[i].entry->caption());  // the entry clicked is the topic shown
        EXPECT_EQ(shown.picture, cases[i].picture) << shown.title;  // exactly one picture each time
        EXPECT_NE(shown.text.find(cases[i].mentions), std::string::npos) << shown.title;
        EXPECT_FALSE(shown.quitButtons) << shown.title;
    }
    EXPECT_EQ(rig.g().stage().activeForm(), &main);

    // The buttons a text names are the buttons on their screens.
    auto& g = rig.g();
    // The topic is an index into cases: 1 is Puntuación, 2 Vida privada, 8 Partido.
    const struct {
        std::size_t topic;
        std::string button;
    } named[] = {
        {1, g.Form6->Command1.caption()},
        {2, g.Form5->Command3.caption()},
        {8, g.Form2->start.caption()},
    };
    for (const auto& n : named) {
        SCOPED_TRACE(n.button);
        EXPECT_NE(rig.messages[n.topic].text.find(n.button), std::string::npos);
    }
}
