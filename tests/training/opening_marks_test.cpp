// Questions and exclamations in Spanish open with their own mark: the
// sentence tables of the private life, the news and the training screens.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/shown_texts.h"

namespace {

// What is wrong with the marks of `text`: a closing mark without its opening
// mark before it, or an opening mark left open; empty when they pair.
std::string UnpairedMark(std::string_view text)
{
    constexpr std::string_view kOpenQuestion = "\u00BF", kOpenExclamation = "\u00A1";
    int questions = 0, exclamations = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpenQuestion)) {
            ++questions;
        } else if (rest.starts_with(kOpenExclamation)) {
            ++exclamations;
        } else if (text[i] == '?' && --questions < 0) {
            return "? sin ¿ en la posición " + std::to_string(i);
        } else if (text[i] == '!' && --exclamations < 0) {
            return "! sin ¡ en la posición " + std::to_string(i);
        }
    }
    if (questions > 0) return "¿ sin cerrar";
    if (exclamations > 0) return "¡ sin cerrar";
    return "";
}

}  // namespace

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

TEST(OpeningMarks, LifeAndTrainingTablesOpenEveryQuestionAndExclamation)
{
    shown_texts::List texts;
    shown_texts::AddLifeAndTrainingTexts(texts);
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) EXPECT_EQ(UnpairedMark(t.text), "") << t.where << ": " << t.text;
}
