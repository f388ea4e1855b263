// Every sentence table the game draws its texts from, the screens' own
// among them, held to the text checks of the rule folders' tests: the
// opening marks (training/opening_marks_test), the wording where a
// sentence's pieces meet (week/report_wording_test) and the names filled
// into the holes (career/name_grammar_test). The screens' tables make
// these tests the game's.

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/names.h"
#include "support/name_grammar.h"
#include "support/shown_texts.h"
#include "support/text_checks.h"

namespace {

TEST(OpeningMarks, LifeAndTrainingTablesOpenEveryQuestionAndExclamation)
{
    shown_texts::List texts;
    shown_texts::AddLifeAndTrainingTexts(texts);
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) EXPECT_EQ(text_checks::UnpairedMark(t.text), "") << t.where << ": " << t.text;
}

TEST(ReportWording, EverySentenceReadsWell)
{
    shown_texts::List texts;
    shown_texts::AddSeasonAndWeekTexts(texts);
    ASSERT_FALSE(texts.empty());
    // A fragment's blank at either end meets a name or a number.
    for (const auto& shown : texts) {
        EXPECT_EQ(text_checks::WordingFault(shown.text), "") << shown.where << ": \"" << shown.text << "\"";
    }
}

// Every sentence table's text with holes, filled in turn with clubs of
// either article and nations, one with its own article, each name taking
// each hole and each conjunction.
TEST(NameGrammar, EverySentenceTableFilledWithClubsAndNations)
{
    const std::vector<std::string> clubs = {"Real Almadrén", "UD Marisal", "Inter Ilerda", "Oakhurst Rangers"};
    const std::vector<std::string> nations = {"España", "Italia", "Holanda", "El Salvador"};
    std::set<std::string> names(clubs.begin(), clubs.end());
    names.insert(nations.begin(), nations.end());
    int filled = 0;
    for (const auto& shown : shown_texts::All()) {
        const auto holes = text_checks::Holes(shown.text);
        if (holes.empty()) continue;
        for (const auto& [list, kind] : {std::pair{clubs, platform::NameKind::Club},
                                         std::pair{nations, platform::NameKind::Country}}) {
            for (std::size_t turn = 0; turn < list.size(); ++turn) {
                std::vector<std::string> with;
                for (std::size_t k = 0; k < holes.size(); ++k) {
                    with.push_back(holes[k] == "-" ? "2 : 1" : list[(k + turn) % list.size()]);
                }
                const std::string line = platform::filledNames(shown.text, with, kind);
                ++filled;
                SCOPED_TRACE(shown.where + ": " + line);
                EXPECT_EQ(name_grammar::ArticleFault(line, name_grammar::kHeldNames), "");
                EXPECT_EQ(name_grammar::JoinFault(line, names), "");
                EXPECT_EQ(line.find("al Salvador"), std::string::npos);
                EXPECT_EQ(line.find("el Salvador"), std::string::npos);
            }
        }
    }
    EXPECT_GT(filled, 100);
}

}  // namespace
