// Every word a player reads, looked up in hunspell's Spanish dictionary:
// the captions on every screen the layout walk reaches, every sentence
// table the game draws from, and, for the rare messages neither shows, the
// prose written in the source.

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/message_box.h"
#include "qt/layout_walk.h"
#include "qt/spelling.h"
#include "savegame/old_words.h"
#include "support/game_rig.h"
#include "support/shown_texts.h"

namespace {

using layout_walk::Walk;

// The texts a control shows: its caption, or its list's entries.
std::vector<std::string> TextsOf(const platform::Control& c)
{
    using platform::ControlKind;
    switch (c.kind()) {
    case ControlKind::Label: return {static_cast<const platform::Label&>(c).caption()};
    case ControlKind::CommandButton: return {static_cast<const platform::CommandButton&>(c).caption()};
    case ControlKind::CheckBox: return {static_cast<const platform::CheckBox&>(c).caption()};
    case ControlKind::OptionButton: return {static_cast<const platform::OptionButton&>(c).caption()};
    case ControlKind::Frame: return {static_cast<const platform::Frame&>(c).caption()};
    case ControlKind::ListBox: return static_cast<const platform::ListBox&>(c).items();
    case ControlKind::ComboBox: {
        const auto& combo = static_cast<const platform::ComboBox&>(c);
        auto texts = combo.items();
        if (combo.editable()) texts.push_back(combo.text());
        return texts;
    }
    default: return {};
    }
}

// Every text on the shown screens, at its screen and control; the first look
// that showed a control's text names the state.
class Tour {
public:
    explicit Tour(Walk& walk)
    {
        walk.checkLayout = false;
        walk.onLook = [this](platform::qt::QtHost& host, const std::string& where) { look(host, where); };
    }
    void look(platform::qt::QtHost& host, const std::string& where)
    {
        for (platform::Form* form : host.stage().zOrder()) {
            QWidget* fw = host.widgetFor(*form);
            if (!fw || fw->isHidden()) continue;
            for (platform::Control* c : form->controls()) {
                QWidget* w = host.widgetFor(*c);
                if (!w || !w->isVisibleTo(fw)) continue;
                const std::string control = c->fullName();
                for (const auto& text : TextsOf(*c)) {
                    if (text.empty()) continue;
                    const std::string first = firstLook_.try_emplace(control + "\n" + text, where).first->second;
                    check.addWhole(text, control + " [" + first + "]");
                }
            }
        }
    }
    spelling::Check check;

private:
    std::map<std::string, std::string> firstLook_;  // by control and text
};

// The name the walks give their player.
constexpr const char* kPlayerName = "Nico";

void ExpectKnown(spelling::Check& check)
{
    check.allow(kPlayerName);
    spelling::AllowGameWords(check);
    spelling::AllowDataFileNames(check, QUINDARO_ASSETS_DIR);
    std::string error;
    const std::string report = check.report(error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_TRUE(report.empty()) << report;
}

TEST(SpellingWords, SplitAsASpanishReaderReadsThem)
{
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"¿Qué tal, campeón?", {"Qué", "tal", "campeón"}},
        {"¡Año de cigüeñas!", {"Año", "de", "cigüeñas"}},
        {"Ganas 1.000 € y un 12,5 %", {"Ganas", "y", "un"}},
        {"3º puesto, 90' de juego, 2ª vuelta", {"puesto", "de", "juego", "vuelta"}},
        {"«Bien» —dijo— y sigue…", {"Bien", "dijo", "y", "sigue"}},
        {"hispano-alemán", {"hispano", "alemán"}},
        {"O'Neill marcó", {"O", "Neill", "marcó"}},
        {"nº 7", {"nº"}},
        {"Tiro\nlibre\tdirecto", {"Tiro", "libre", "directo"}},
        {"GOOOL!!", {"GOOOL"}},
        {"Ma\xF1" "ana", {"Ma\xF1" "ana"}},  // a Windows-1252 byte stays in its word
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(spelling::Words(c.text), c.words) << c.text;
}

TEST(SpellingLiterals, ProseOutsideCommentsAndIncludes)
{
    const std::string source =
        "#include \"frame/vista previa.h\"\n"          // 1
        "// \"una nota\" en un comentario\n"           // 2
        "/* \"otra nota\"\n"                           // 3
        "   en un bloque */ auto a = \"Tiro libre\";\n"  // 4
        "char q = '\"'; auto b = \"Sin espacio\";\n"   // 5
        "auto c = \"SOLO MAYUSCULAS\", d = \"uno\";\n"  // 6
        "auto e = \"Dijo \\\"hola amigo\\\"\\n\";\n"   // 7
        "auto f = R\"(crudo y\n"                       // 8
        "largo)\"; int n = 1'000; auto g = \"al final\";\n";  // 9
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "Tiro libre"}, {5, "Sin espacio"}, {7, "Dijo \"hola amigo\" "}, {8, "crudo y largo"}, {9, "al final"}};
    std::vector<std::pair<int, std::string>> found;
    for (const auto& l : spelling::ProseLiterals(source)) found.emplace_back(l.line, l.text);
    EXPECT_EQ(found, expected);
}

// A misspelt caption on a shown screen is named with its screen and control;
// the same word on a hidden control is not read.
TEST(SpellingCheck, NamesAMisspeltCaptionWhereItIsShown)
{
    testing_support::GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    Walk walk;
    Tour tour(walk);
    auto drawn = walk.draw(g.stage());
    auto& box = *g.Form17;
    box.Label1.setCaption("Clara vicotria");
    box.Label2.setCaption("Un golazzzo");
    box.Label2.hide();
    box.show();
    walk.look(*drawn, "the planted box");

    spelling::AllowGameWords(tour.check);
    spelling::AllowDataFileNames(tour.check, QUINDARO_ASSETS_DIR);
    std::string error;
    const std::string report = tour.check.report(error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_NE(report.find("\"vicotria\" at Form17.Label1 [the planted box]"), std::string::npos) << report;
    EXPECT_EQ(report.find("golazzzo"), std::string::npos) << report;
    EXPECT_EQ(report.find("\"Clara\""), std::string::npos) << report;
}

// Club and player names from the data files, and the goal shout, are words
// of the game; a German word is not, wherever it stands; a question or an
// exclamation opens with its mark.
TEST(SpellingCheck, KnowsTheGamesNamesAndNoGermanAndWantsOpeningMarks)
{
    spelling::Check check;
    spelling::AllowGameWords(check);
    spelling::AllowDataFileNames(check, QUINDARO_ASSETS_DIR);
    check.add("Kingsmoor City contra Ashbridge United", "a headline");
    check.add("Gol de Danny Ashcombe: ¡GOOOOOL!", "a chance");
    check.add("Próximo partido: frei", "the season box");
    check.add("TOOOR", "a chance");
    check.addWhole("¡¡GOOOL!! ¿Qué tal? Bien, ¿y tú?", "a shout");
    check.addWhole("Qué tal?", "a question");
    check.addWhole("Usted debería entrenar!", "the box");
    std::string error;
    const auto bad = check.unknown(error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> words;
    for (const auto& [w, places] : bad) words.push_back(w);
    EXPECT_EQ(words, (std::vector<std::string>{"TOOOR", "frei", "¡", "¿"}));
    EXPECT_EQ(bad.at("¿"), (std::set<std::string>{"a question «Qué tal?»"}));
    EXPECT_EQ(bad.at("¡"), (std::set<std::string>{"the box «Usted debería entrenar!»"}));
}

class SpellingTour : public testing::TestWithParam<layout_walk::League> {};

TEST_P(SpellingTour, SeasonTurn)
{
    Walk walk;
    Tour tour(walk);
    layout_walk::SeasonTurn(walk, GetParam());
    ExpectKnown(tour.check);
}

INSTANTIATE_TEST_SUITE_P(Leagues, SpellingTour, testing::ValuesIn(layout_walk::kLeagues),
                         [](const auto& info) { return std::to_string(info.param.clubs) + "Clubs"; });

TEST(SpellingTourOf, EveryChance)
{
    Walk walk;
    Tour tour(walk);
    layout_walk::EveryChance(walk);
    ExpectKnown(tour.check);
}

TEST(SpellingTourOf, ScreenStates)
{
    Walk walk;
    Tour tour(walk);
    layout_walk::ScreenStates(walk);
    ExpectKnown(tour.check);
}

TEST(SpellingTables, EverySentenceTable)
{
    // Each area of the game lists its tables.
    const struct {
        const char* area;
        void (*add)(shown_texts::List&);
    } areas[] = {
        {"frame and career", shown_texts::AddFrameAndCareerTexts},
        {"match and chance", shown_texts::AddMatchAndChanceTexts},
        {"season and week", shown_texts::AddSeasonAndWeekTexts},
        {"life and training", shown_texts::AddLifeAndTrainingTexts},
    };
    for (const auto& a : areas) {
        shown_texts::List texts;
        a.add(texts);
        EXPECT_FALSE(texts.empty()) << "no sentence table of " << a.area;
    }
    spelling::Check check;
    for (const auto& shown : shown_texts::All()) check.addWhole(shown.text, shown.where);
    ExpectKnown(check);
}

// Literals the game writes to its files, or reads from older ones, and
// never shows: the saved game's marker line, and the older saves' wordings,
// which a load shows in today's words (a long one written in pieces).
constexpr const char* kStoredOnly[] = {"neue Version"};

bool StoredOnly(const std::string& literal)
{
    const auto old = quindaro::OldSavedWords();
    auto oldWording = [&](const quindaro::OldWords& w) {
        return w.old == literal || (literal.size() >= 20 && w.old.find(literal) != std::string_view::npos);
    };
    return std::find(std::begin(kStoredOnly), std::end(kStoredOnly), literal) != std::end(kStoredOnly) ||
           std::any_of(old.begin(), old.end(), oldWording);
}

// A literal's words, without what is no prose: a style sheet, a name (each
// word capitalised: a font, a club, a share; the tour and the tables check
// it where it is shown), printf placeholders, file names and paths, and
// code names (a capital after a small letter: kSkillCaptions).
std::string ProseOf(const std::string& literal)
{
    if (literal.find('{') != std::string::npos) return "";
    if (StoredOnly(literal)) return "";
    bool name = true;
    for (const auto& w : spelling::Words(literal)) name = name && !std::islower(static_cast<unsigned char>(w[0]));
    if (name) return "";
    std::string out;
    std::istringstream chunks(literal);
    std::string chunk;
    while (chunks >> chunk) {
        bool file = chunk.find('/') != std::string::npos || chunk.find('\\') != std::string::npos;
        for (std::size_t i = 0; !file && i + 1 < chunk.size(); ++i) {
            file = chunk[i] == '.' && std::isalpha(static_cast<unsigned char>(chunk[i + 1]));
        }
        for (std::size_t i = 1; !file && i < chunk.size(); ++i) {
            file = std::isupper(static_cast<unsigned char>(chunk[i])) && std::islower(static_cast<unsigned char>(chunk[i - 1]));
        }
        if (file) continue;
        for (std::size_t i = chunk.find('%'); i != std::string::npos; i = chunk.find('%', i)) {
            std::size_t e = i + 1;
            while (e < chunk.size() && std::strchr("-+ #0123456789.l", chunk[e])) ++e;
            chunk.replace(i, std::min(e + 1, chunk.size()) - i, " ");
        }
        out += chunk + " ";
    }
    return out;
}

TEST(SpellingSource, LeavesOutWhatIsNoProse)
{
    const struct {
        const char* literal;
        const char* prose;
    } cases[] = {
        {"Tiro libre", "Tiro libre "},
        {"Liberation Sans", ""},
        {"QLabel { border: 1px solid }", ""},
        {"neue Version", ""},
        {"Mal entrenamiento amigo.", ""},  // an older save's wording
        {"Mal entrenamiento, amigo.", "Mal entrenamiento, amigo. "},
        {"Ganaste %d partidos de %s", "Ganaste   partidos de   "},
        {"Guarde en partida.kvq o en /tmp/x", "Guarde en o en "},
        {"«" "x" ".tmp» ocupa el lugar", "ocupa el lugar "},
        {"Fin. Sigue el juego", "Fin. Sigue el juego "},
        {"half_time.cpp kComingOn", ""},
        {"fila kPairs[1] de la tabla", "fila de la tabla "},
    };
    for (const auto& c : cases) EXPECT_EQ(ProseOf(c.literal), c.prose) << c.literal;
}

TEST(SpellingSource, ProseLiteralsInTheGame)
{
    namespace fs = std::filesystem;
    spelling::Check check;
    for (const auto& entry : fs::recursive_directory_iterator(QUINDARO_SOURCE_DIR)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string file = fs::relative(entry.path(), fs::path(QUINDARO_SOURCE_DIR).parent_path()).string();
        for (const auto& literal : spelling::ProseLiterals(text.str())) {
            check.add(ProseOf(literal.text), file + ":" + std::to_string(literal.line));
        }
    }
    ExpectKnown(check);
}

}  // namespace
