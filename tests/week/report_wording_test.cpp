// The wording of the week's and the season's sentences as the player reads
// it: blanks where the pieces meet, and Spanish opening marks. The papers'
// headlines here; reliability/shown_texts_test reads every table of the
// week and the season.

#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "platform/names.h"
#include "support/headline_texts.h"
#include "support/text_checks.h"
#include "week/match_sentences.h"

namespace {

using text_checks::WordingFault;

TEST(ReportWording, FaultsAreFound)
{
    const struct {
        const char* text;
        bool fault;
    } cases[] = {
        {"El Real Almadrén vence a la UD Marisal por 2-1", false},
        {"¡Comienza la nueva temporada!", false},
        {"¿Quieres entrenar? ¿Ahora?", false},
        {"Clara victoria de Rojos con  2 : 0", true},
        {"En la lista de goleadores tiene 7 .", true},
        {"La nueva temporada comienza!", true},
        {"¿Quieres entrenar? Ahora?", true},
        {"Tu salario se mantiene sin cambio !", true},
    };
    for (const auto& c : cases) EXPECT_EQ(!WordingFault(c.text).empty(), c.fault) << c.text;
}

// Each headline with two clubs and a score: the pieces meet with one blank,
// it opens with a capital and ends as a paper's headline does, without a stop.
TEST(ReportWording, HeadlinesJoinWithOneBlankAndEndWithoutStop)
{
    const std::vector<std::string> sides[] = {{"Real Almadrén", "UD Marisal", "2 : 1"},
                                              {"UD Marisal", "Real Almadrén", "2 : 1"}};
    for (const std::string& text : shown_texts::HeadlineTexts()) {
        for (const auto& names : sides) {
            const std::string line = platform::filledNames(text, names);
            SCOPED_TRACE(line);
            EXPECT_EQ(WordingFault(line), "");
            EXPECT_EQ(line.find('{'), std::string::npos);
            ASSERT_FALSE(line.empty());
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line.front())));
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(line.back()))) << "ends with «" << line.back() << "»";
            for (const auto& club : {names[0], names[1]}) {
                const std::size_t at = line.find(club);
                ASSERT_NE(at, std::string::npos) << club;
                const std::size_t end = at + club.size();
                // the national paper's countries take none
                if (text.find("{}") == std::string::npos) {
                    const std::string before = line.substr(0, at);
                    EXPECT_TRUE(before.ends_with("el ") || before.ends_with("la ") || before.ends_with("al ") ||
                                before.ends_with("El ") || before.ends_with("La "))
                        << club << " without its article";
                }
                EXPECT_TRUE(end == line.size() || line[end] == ' ') << club << " joined to the word after";
            }
            if (text.find("{-}") != std::string::npos) {
                EXPECT_NE(line.find("2-1"), std::string::npos);
            }
        }
    }
}

}  // namespace
