#include <gtest/gtest.h>

#include <set>

#include "support/game_rig.h"

using testing_support::GameRig;

// Esc asks whether to end the game on exactly these screens.
TEST(QuitQuestion, OnExactlyTheScreensThatCarryIt)
{
    const std::set<std::string> withQuestion = {
        "Form10", "Form1", "Form3", "Form4",  "Form5", "Form6",     "Form7", "erg",   "national", "Formstart",
        "action", "wm",    "titel", "uicup",  "ferns", "Tor",       "geldpunkt", "depot", "Form11",
    };
    GameRig rig;
    rig.startCareer();
    rig.startTraining();
    auto& g = rig.g();
    std::set<std::string> asked;
    for (platform::Form* f : g.stage().forms()) {
        if (f->name() == "Form17") continue;
        if (f->name() == "titel") rig.rollTitles();  // drawn again after the question
        f->show();
        const auto before = rig.messages.size();
        f->keyPress(27);
        if (rig.messages.size() > before) {
            asked.insert(f->name());
            EXPECT_TRUE(rig.messages.back().quitButtons) << f->name();
            EXPECT_EQ(rig.messages.back().text, "¿Salir del juego?");
        }
        EXPECT_EQ(g.stage().activeForm(), f) << f->name();  // "Seguir jugando" leaves it as it was
        f->hide();
    }
    EXPECT_EQ(asked, withQuestion);
}
