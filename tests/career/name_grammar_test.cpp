// Every sentence the game fills with a club or a nation: the article
// contracted («al», «del»; never «a el», «de el»), a name with its own
// article whole («a El Salvador»), and the conjunction before a name the
// one the join helper gives. Read over the code that builds sentences by
// hand; the sentence tables filled in are read with the screens'
// (reliability/shown_texts_test), the screens' captions by the spelling
// tours (tests/qt/spelling_test.cpp).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/league_files.h"
#include "platform/names.h"
#include "season/career_start.h"
#include "support/data_names.h"
#include "support/name_grammar.h"
#include "support/source_files.h"

namespace {

using name_grammar::ArticleFault;
using name_grammar::JoinFault;
using name_grammar::SourceFaults;

// The name set given to every ArticleFault call below.
const std::set<std::string>& kHeld = name_grammar::kHeldNames;

// An empty result means no finding; each case says whether either check must report. "a El
// Salvador" is kept whole, "él" with an accent is a pronoun, "España y Italia" and "Italia e
// España" are wrong for the second name, and "Holandaise" is not a listed name.
TEST(NameGrammar, FindsUncontractedArticlesAndWrongConjunctions)
{
    const std::set<std::string> names = {"España", "Italia", "Holanda", "Otago", "Real Almadrén", "El Salvador"};
    const struct {
        const char* text;
        bool article, join;
    } cases[] = {
        {"Gran victoria del Real Almadrén ante la UD Marisal", false, false},
        {"Gran victoria de el Real Almadrén", true, false},
        {"El Real Almadrén gana a el Kingsmoor City", true, false},
        {"De el Real Almadrén no se sabe nada", true, false},
        {"Viajas a El Salvador y de El Salvador a Italia", false, false},
        {"Juegas contra a El Real", true, false},
        {"Tiras a él", false, false},
        {"España e Italia empatan", false, false},
        {"España y Italia empatan", false, true},
        {"Italia e España empatan", false, true},
        {"¿Italia u Holanda?", false, false},
        {"¿Italia o Holanda?", false, true},
        {"¿Holanda u Otago?", false, false},
        {"¿España u Italia?", false, true},
        {"Hoy y mañana en Italia", false, false},
        {"Italia y Holandaise", false, false},  // no name of the list
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!ArticleFault(c.text, kHeld).empty(), c.article) << c.text;
        EXPECT_EQ(!JoinFault(c.text, names).empty(), c.join) << c.text;
    }
}

TEST(NameGrammar, SeesJoinsAndArticlesBuiltByHandInTheCode)
{
    // Seven of the 16 numbered lines should be reported. The rest go through the helpers, join a
    // number, sit in a comment, or use placeholders such as {del}, which are not reported.
    const std::string source =
        "auto a = \"Juegan \" + home + \" y \" + away;  // \"o \" + not code\n"     // 1
        "auto b = platform::joinedAnd(home, away) + \" empatan\";\n"                 // 2
        "auto c = \"¿Prefieres jugar en \" + one + \" o \"\n    + other + \"?\";\n"  // 3, 4
        "auto d = \"y \" + std::to_string(n) + \" más\";\n"                          // 5
        "auto e = \"Ganas a \" + platform::clubNamed(club);\n"                       // 6
        "auto f = \"Ganas \" + platform::clubNamed(club, platform::ClubCase::To);\n" // 7
        "auto g = \"Victoria de {el}\";\n"                                          // 8
        "auto h = \"Victoria {del} para {el}\";\n"                                 // 9
        "text += last ? \" y \" : \", \";\n"                                        // 10
        "auto k = \"Juegan \" + platform::joinedAnd(home, away) + \" y \" + std::to_string(n);\n"  // 11
        "auto l = \"Ahora juegas en el \" + successor + \".\";\n"                // 12
        "auto m = \"Empezar la \" + std::string(words::InterCupName(land));\n"     // 13
        "auto n = \"Pasas a la \" +\n    std::string(club);\n"                    // 14, 15
        "auto o = \"ya se han jugado las \" + platform::numText(n);\n";             // 16
    const auto faults = SourceFaults(source);
    // ASSERT first, so that reading faults[6] never goes past the end; the report order follows
    // the source lines.
    ASSERT_EQ(faults.size(), 7u) << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("line 1: « y » + away")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with("line 3: « o » + other")) << faults[1];
    EXPECT_TRUE(faults[2].starts_with("line 6: «Ganas a » + platform::clubNamed")) << faults[2];
    EXPECT_TRUE(faults[3].starts_with("line 8: «de {el}»")) << faults[3];
    EXPECT_TRUE(faults[4].starts_with("line 10: « y »:")) << faults[4];
    EXPECT_TRUE(faults[5].starts_with("line 12: «Ahora juegas en el » + successor")) << faults[5];
    EXPECT_TRUE(faults[6].starts_with("line 14: «Pasas a la » + club")) << faults[6];
}

TEST(NameGrammar, SeesNamesWrittenIntoTheCodesTexts)
{
    const std::set<std::string> names = {"Italia", "Hungría", "Real Almadrén", "UD Marisal", "El Salvador"};
    // NamesWrittenIn reports a listed name written inside a literal after a conjunction or an
    // article. "de Italia a El Salvador" is not reported, and neither is "Hungríax", which is only
    // part of a name; "y Italia" inside a comment is skipped.
    const std::string source =
        "auto a = \"Italia y Hungría empatan\";\n"                 // 1
        "auto b = \"Ganas al Real Almadrén\";\n"                   // 2
        "auto c = \"Ficha por la UD Marisal.\";  // \"y Italia\"\n"  // 3
        "auto d = \"Viajas de Italia a El Salvador\";\n"           // 4
        "auto e = \"Vuelo a Hungríax y Italiana\";\n"              // 5
        "auto f = \"¿Italia o Hungría?\";\n";                      // 6
    const auto faults = name_grammar::NamesWrittenIn(source, names);
    ASSERT_EQ(faults.size(), 4u) << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("line 1: «y Hungría»")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with("line 2: «al Real Almadrén»")) << faults[1];
    EXPECT_TRUE(faults[2].starts_with("line 3: «la UD Marisal»")) << faults[2];
    EXPECT_TRUE(faults[3].starts_with("line 6: «o Hungría»")) << faults[3];
}

// Every source folder: the clubs of the data files and every nation the
// game names are joined and given their article by the helpers alone.
TEST(NameGrammar, TheGamesCodeBuildsNoJoinOrArticleByHand)
{
    // The names checked are every club and nation of the data files, every nation in kNations and
    // every league country.
    const auto data = testing_support::DataFileNames();
    std::set<std::string> names = data.clubs;
    names.insert(data.nations.begin(), data.nations.end());
    for (const auto& nation : quindaro::kNations) names.insert(nation.text);
    for (const auto& country : quindaro::kLeagueCountries) names.emplace(country.text);
    // This guard keeps an empty or half-read name set from making the scan pass with nothing to
    // find.
    ASSERT_TRUE(names.count("Hungría") && names.count("Italia"));
    std::string all;
    std::set<std::string> folders;
    for (const auto& [file, text] : testing_support::GameSources()) {
        folders.insert(file.substr(0, file.rfind('/')));
        // names.cpp is skipped because it holds the join helper itself.
        if (file == "src/platform/names.cpp") continue;  // the join helper itself
        for (const auto& fault : SourceFaults(text)) all += "  " + file + " " + fault + "\n";
        for (const auto& fault : name_grammar::NamesWrittenIn(text, names)) all += "  " + file + " " + fault + "\n";
    }
    // Every finding is collected with its file so one failure lists them all.
    EXPECT_TRUE(all.empty()) << all;
    // Each folder must have been scanned, so an empty or shortened source list cannot pass as
    // clean.
    for (const char* folder : {"src/career", "src/season", "src/week", "src/match", "src/life", "src/top", "src/savegame"}) {
        EXPECT_TRUE(folders.count(folder)) << folder;
    }
}

}  // namespace
