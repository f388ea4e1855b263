// Questions and exclamations in Spanish open with their own mark. The check
// itself; reliability/shown_texts_test holds the sentence tables of the
// private life, the news and the training screens to it.

#include <gtest/gtest.h>

#include "support/text_checks.h"

using text_checks::UnpairedMark;

TEST(OpeningMarks, TheCheckFindsAMissingOrOpenMark)
{
    const struct {
        const char* text;
        bool sound;
    } cases[] = {
        {"¿Qué piensa de la ciudad?", true},
        {"Es una ciudad hermosa. ¡Quiero ir al Mundial!", true},
        {"Especulas y, ¿quién lo hubiera pensado?, ganas ", true},
        {"¡No! ¿Por qué?", true},
        {"Qué piensa de la ciudad?", false},
        {"Sigue así!", false},
        {"¿Qué piensa de la ciudad.", false},
        {"¡Gol?", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UnpairedMark(c.text).empty(), c.sound) << c.text;
}
