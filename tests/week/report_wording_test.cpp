// The wording of the week's and the season's sentence tables as the player
// reads it: blanks where the pieces meet, and Spanish opening marks.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/shown_texts.h"
#include "week/match_sentences.h"

namespace {

// The first fault of a text's blanks and marks, or "" when it reads well.
std::string WordingFault(const std::string& text)
{
    if (text.find("  ") != std::string::npos) return "two blanks in a row";
    // The score's " : " is the papers' own style.
    for (const char mark : {'.', ',', ';', '!', '?'}) {
        if (text.find(std::string(" ") + mark) != std::string::npos) {
            return std::string("blank before '") + mark + "'";
        }
    }
    const struct {
        const char* closing;
        const char* opening;
    } marks[] = {{"?", "¿"}, {"!", "¡"}};
    for (const auto& m : marks) {
        std::size_t from = 0;
        for (std::size_t at = text.find(m.closing); at != std::string::npos; at = text.find(m.closing, at + 1)) {
            const std::size_t opening = text.rfind(m.opening, at);
            if (opening == std::string::npos || opening < from) {
                return std::string("'") + m.closing + "' without '" + m.opening + "'";
            }
            from = at + 1;
        }
    }
    return "";
}

TEST(ReportWording, FaultsAreFound)
{
    const struct {
        const char* text;
        bool fault;
    } cases[] = {
        {"Rojos vence a Azules por 2 : 1.", false},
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

TEST(ReportWording, EverySentenceReadsWell)
{
    shown_texts::List texts;
    shown_texts::AddSeasonAndWeekTexts(texts);
    ASSERT_FALSE(texts.empty());
    // A fragment's blank at either end meets a name or a number.
    for (const auto& shown : texts) EXPECT_EQ(WordingFault(shown.text), "") << shown.where << ": \"" << shown.text << "\"";
}

// Each headline with two clubs and a score: the pieces meet with one blank.
TEST(ReportWording, HeadlinesJoinWithOneBlank)
{
    const struct {
        const char* table;
        std::span<const quindaro::ResultHeadline> rows;
    } tables[] = {
        {"league", quindaro::LeagueHeadlines()},     {"national", quindaro::NationalHeadlines()},
        {"cup", quindaro::CupHeadlines()},           {"cup final", quindaro::CupFinalHeadlines()},
        {"european", quindaro::EuropeanHeadlines()}, {"european final", quindaro::EuropeanFinalHeadlines()},
    };
    for (const auto& t : tables) {
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const auto& r = t.rows[i];
            std::string line = std::string(r.before) + "Rojos" + r.middle + "Azules" + r.con + "2 : 1" + r.after;
            line.erase(line.find_last_not_of(' ') + 1);
            SCOPED_TRACE(std::string(t.table) + " row " + std::to_string(i) + ": " + line);
            EXPECT_EQ(WordingFault(line), "");
            for (const char* club : {"Rojos", "Azules"}) {
                const std::size_t at = line.find(club);
                ASSERT_NE(at, std::string::npos);
                const std::size_t end = at + std::string(club).size();
                EXPECT_TRUE(at == 0 || line[at - 1] == ' ') << club << " joined to the word before";
                EXPECT_TRUE(end == line.size() || line[end] == ' ' || line[end] == '.')
                    << club << " joined to the word after";
            }
        }
    }
}

}  // namespace
