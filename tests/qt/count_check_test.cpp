// Counts agree with their noun: the source writes no count before a counted
// noun but through the count helper (platform/counts.h), and no screen
// state shows a number before a noun of the wrong number («1 semanas»,
// «2 semana», «1 goles»).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "frame/message_box.h"
#include "game/game.h"
#include "platform/counts.h"
#include "qt/address_grammar.h"
#include "qt/layout_walk.h"
#include "qt/spelling.h"
#include "support/game_rig.h"
#include "support/source_paths.h"

namespace {

// The nouns the game counts: the count helper's, and those counted in a
// sentence of fixed words.
const std::vector<platform::Noun>& Counted()
{
    using namespace platform::nouns;
    static const std::vector<platform::Noun> nouns = {
        kWeek, kPoint, kGoal, kYear, kTeam, kLine, kName, kEntry,
        {"minuto", "minutos"}, {"partido", "partidos"}, {"jugador", "jugadores"}, {"rival", "rivales"},
        {"vez", "veces"}, {"día", "días"}, {"mes", "meses"}, {"tarjeta", "tarjetas"}, {"club", "clubes"},
        {"acción", "acciones"}, {"tiro", "tiros"}, {"intento", "intentos"}, {"acierto", "aciertos"},
        {"ocasión", "ocasiones"}, {"temporada", "temporadas"}, {"victoria", "victorias"}, {"derrota", "derrotas"},
        {"empate", "empates"}};
    return nouns;
}

const address::Grammar& Dictionary()
{
    static const address::Grammar dictionary;
    return dictionary;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterByte(unsigned char b) { return std::isalpha(b) || b >= 0x80; }

// The first number of the text followed by a noun in the wrong number,
// "" when none: a plural after one, a counted noun's singular after any
// other count.
std::string WrongNumber(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        if (i > 0 && (IsLetterByte(static_cast<unsigned char>(text[i - 1])) || IsDigit(text[i - 1]) ||
                      text[i - 1] == '.' || text[i - 1] == ',')) {
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
        while (text[end - 1] == '.' || text[end - 1] == ',') --end;  // the sentence's own mark
        // «1.000» is a thousand, «1,5» one and a half.
        std::string number;
        for (std::size_t k = i; k < end; ++k) {
            if (text[k] != '.') number += text[k] == ',' ? '.' : text[k];
        }
        const bool one = std::stod(number) == 1;
        if (end + 1 >= text.size() || text[end] != ' ') continue;
        std::size_t wordEnd = end + 1;
        while (wordEnd < text.size() && IsLetterByte(static_cast<unsigned char>(text[wordEnd]))) ++wordEnd;
        const std::string word = address::Lower(text.substr(end + 1, wordEnd - end - 1));
        if (word.empty()) continue;
        const std::string said = text.substr(i, wordEnd - i);
        for (const auto& noun : Counted()) {
            if (one && word == noun.many) return said;
            if (!one && word == noun.one) return said;
        }
        // Any other plural after one: a form the dictionary holds only as
        // the plural of an entry.
        if (one && word.size() > 3 && word.back() == 's' && !Dictionary().holds(word) &&
            (Dictionary().holds(word.substr(0, word.size() - 1)) ||
             (word.ends_with("es") && Dictionary().holds(word.substr(0, word.size() - 2))))) {
            return said;
        }
    }
    return "";
}

// The places of the source where a count is joined before a counted noun
// without the helper: `n + " semanas"`, `<< " goles"`.
std::vector<std::string> CountsWithoutHelper(const std::string& source, const std::string& file)
{
    static const std::regex joined(R"((\+|<<)\s*"\s+([^\s".,:;!?)]+))");
    std::vector<std::string> out;
    int line = 1;
    std::size_t counted = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), joined); it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<std::size_t>(it->position(0));
        line += static_cast<int>(std::count(source.begin() + static_cast<long>(counted), source.begin() + static_cast<long>(at), '\n'));
        counted = at;
        const std::string word = address::Lower((*it)[2].str());
        for (const auto& noun : Counted()) {
            if (word == noun.one || word == noun.many) {
                out.push_back(file + ":" + std::to_string(line) + ": " + (*it)[1].str() + " \" " + (*it)[2].str());
            }
        }
    }
    return out;
}

TEST(CountCheck, FindsANounOfTheWrongNumberAfterACount)
{
    ASSERT_EQ(Dictionary().error(), "");
    const struct {
        const char* text;
        const char* wrong;
    } cases[] = {
        {"Fuera de acción: 1 semanas", "1 semanas"},
        {"en 2 semana.", "2 semana"},
        {"Marcó 1 goles.", "1 goles"},
        {"Has logrado 1 puntos.", "1 puntos"},
        {"Con 1 jugadores menos", "1 jugadores"},
        {"1 clubes", "1 clubes"},
        {"0 semana", "0 semana"},
        {"1 semana, 2 semanas, 0 goles, 12 años, 1 mes, 3 meses", ""},
        {"Precio: 1.000 euros. Ganáis 3 : 1 contra el Sporting.", ""},
        {"La 1.ª ocasión de gol, el 1 de mayo, pierdes 1/4 de tu dinero.", ""},
        {"Tu gol número 2", ""},
        {"Te sube el sueldo: 1.500 cada semana.", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WrongNumber(c.text), c.wrong) << c.text;
}

TEST(CountCheck, FindsACountJoinedBeforeItsNounInTheSource)
{
    const std::string source =
        "auto a = std::to_string(n) + \" semanas\";\n"
        "auto b = platform::counted(n, nouns::kGoal) + \" en la liga\";\n"
        "out << \" goles.\";\n"
        "auto c = name + \" juega\";\n";
    EXPECT_EQ(CountsWithoutHelper(source, "x.cpp"),
              (std::vector<std::string>{"x.cpp:1: + \" semanas", "x.cpp:3: << \" goles"}));
}

// The source writes every count before its noun through the helper, and
// no literal holds a count in the wrong number; older saves' wordings
// are kept as they were written.
TEST(CountSource, CountsGoThroughTheHelper)
{
    namespace fs = std::filesystem;
    const fs::path src(testing_support::SourceDir());
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string file = fs::relative(entry.path(), src).string();
        if (file.starts_with("savegame/old_words")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& place : CountsWithoutHelper(text.str(), file)) found += "  " + place + "\n";
        for (const auto& literal : spelling::ReadSource(text.str()).literals) {
            if (const auto w = WrongNumber(literal.text); !w.empty()) {
                found += "  «" + w + "» in «" + literal.text + "» at " + file + ":" + std::to_string(literal.line) + "\n";
            }
        }
    }
    EXPECT_TRUE(found.empty()) << "counts written without the count helper:\n" << found;
}

// Every state the walk looks at: each shown text's wrong count, with the
// first state that showed it.
class CountTour : public layout_walk::TourCheck {
public:
    void look(const std::vector<layout_walk::Shown>& shown, const std::string& where) override
    {
        ++states;
        for (const auto& s : shown) {
            if (const auto bad = WrongNumber(s.text); !bad.empty()) {
                wrong.try_emplace("«" + bad + "» in «" + s.text + "» at " + s.name, where);
            }
        }
    }
    void expectClean() override
    {
        EXPECT_GT(states, 0);
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " counts in the wrong number:\n" << told();
    }
    std::string told() const
    {
        std::string all;
        for (const auto& [what, where] : wrong) all += "  [" + where + "] " + what + "\n";
        return all;
    }
    long states = 0;
    std::map<std::string, std::string> wrong;  // what was wrong, at the first state that showed it
};

// A wrong count on a shown box is named with its place; one on a hidden
// label is not read.
TEST(CountTourCheck, NamesAWrongCountWhereItIsShown)
{
    CountTour tour;
    layout_walk::OneCheck look(tour);
    auto& box = *look.rig.g().messageBox;
    box.Label1.setCaption("Fuera de acción: 1 semanas");
    box.Label2.setCaption("Has logrado 2 punto");
    box.Label2.hide();
    box.show();
    look.look("the planted box");
    EXPECT_EQ(tour.wrong.size(), 1u) << tour.told();
    EXPECT_TRUE(tour.wrong.count("«1 semanas» in «Fuera de acción: 1 semanas» at Form17.Label1")) << tour.told();
}

}  // namespace

// The season tour (layout_walk_test.cpp) runs this check with the others.
std::unique_ptr<layout_walk::TourCheck> layout_walk::CountCheck() { return std::make_unique<CountTour>(); }
