// One way of addressing the player: «tú», in the game's own voice and in
// the journalist's questions of the TV interview alike, as Spain's sports
// press speaks to a footballer. No text says «usted»; no screen shows both.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qt/address_grammar.h"
#include "qt/layout_walk.h"
#include "qt/spelling.h"
#include "support/shown_texts.h"
#include "support/source_paths.h"

namespace {

// The formal address, known by its grammar (qt/address_grammar.h).
const address::Grammar& Formal()
{
    static const address::Grammar grammar;
    return grammar;
}
// Words only «tú» uses.
const std::set<std::string> kFamiliar = {
    "tú",     "tu",      "tus",     "ti",     "te",        "contigo", "tuyo",  "tuya",     "eres",
    "estás",  "tienes",  "puedes",  "quieres", "debes",    "deberías", "has",  "haz",      "introduce",
    "elige",  "escoge",  "pulsa",   "selecciona", "juegas", "vas",     "sabías", "quieras",
};

// The first word of a text found in the set, "" when none.
std::string FirstOf(const std::string& text, const std::set<std::string>& words)
{
    for (std::string w : spelling::Words(text)) {
        for (char& ch : w) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (words.count(w)) return w;
    }
    return "";
}

// The formal and the familiar word of a text, each text read once: the
// walks show the same texts at many states.
const std::pair<std::string, std::string>& WordsOf(const std::string& text)
{
    static std::unordered_map<std::string, std::pair<std::string, std::string>> read;
    if (const auto it = read.find(text); it != read.end()) return it->second;
    return read[text] = {Formal().formalWord(text), FirstOf(text, kFamiliar)};
}

// The texts of a screen state, and the first formal and familiar word seen
// on it with the text that holds it.
class Screen {
public:
    void add(const std::string& text, const std::string& where)
    {
        if (!formal_.empty() && !familiar_.empty()) return;
        const auto& [formal, familiar] = WordsOf(text);
        if (formal_.empty()) {
            if (const auto& w = formal; !w.empty()) formal_ = "«" + w + "» in «" + text + "» at " + where;
        }
        if (familiar_.empty()) {
            if (const auto& w = familiar; !w.empty()) {
                familiar_ = "«" + w + "» in «" + text + "» at " + where;
            }
        }
    }
    bool mixed() const { return !formal_.empty() && !familiar_.empty(); }
    bool formal() const { return !formal_.empty(); }
    const std::string& formalSeen() const { return formal_; }
    std::string told() const { return formal_ + "\n    beside " + familiar_; }

private:
    std::string formal_, familiar_;
};

// Every state the walk looks at: the texts of all shown screens together.
class AddressTour : public layout_walk::TourCheck {
public:
    void look(const std::vector<layout_walk::Shown>& shown, const std::string& where) override
    {
        ++states;
        Screen screen;
        for (const auto& s : shown) screen.add(s.text, s.name);
        if (screen.mixed()) mixed.try_emplace(screen.told(), where);
        if (screen.formal()) formal.try_emplace(screen.formalSeen(), where);
    }
    void expectClean() override
    {
        EXPECT_GT(states, 0);
        std::string all;
        for (const auto& [told, where] : mixed) all += "  [" + where + "] " + told + "\n";
        EXPECT_TRUE(mixed.empty()) << mixed.size() << " screen states say «usted» and «tú»:\n" << all;
        std::string said;
        for (const auto& [seen, where] : formal) said += "  [" + where + "] " + seen + "\n";
        EXPECT_TRUE(formal.empty()) << formal.size() << " screen states say «usted»:\n" << said;
    }

private:
    long states = 0;
    std::map<std::string, std::string> mixed;  // what was mixed, at the first state that showed it
    std::map<std::string, std::string> formal;  // a formal word, at the first state that showed it
};

TEST(AddressCheck, FindsBothFormsOnOneScreenAndNotOneAlone)
{
    const struct {
        std::vector<std::string> texts;
        bool mixed;
    } cases[] = {
        {{"¡Usted debería entrenar!", "¿De verdad quieres jugar en nuestro equipo?"}, true},
        {{"Por favor, introduzca una cantidad.", "No tienes tanto dinero."}, true},
        {{"Sr. Paz, usted juega en Rojos. ¿Se siente bien en el equipo?", "Salir del estudio"}, false},
        {{"¡Deberías entrenar!", "Tu popularidad sube."}, false},
        {{"El entrenador habla con la prensa.", "Partido en casa"}, false},
        {{"Tu equipo", "USTED"}, true},
    };
    for (const auto& c : cases) {
        Screen screen;
        for (const auto& t : c.texts) screen.add(t, "a label");
        EXPECT_EQ(screen.mixed(), c.mixed) << c.texts.front();
    }
}

// The formal address is known by its grammar: «usted», a command in the third
// person of any verb the dictionary holds, with the pronouns that go with
// it, and a question put with a pronoun of the third person; the «tú»
// commands, nouns of the same letters and a third person spoken of are not.
TEST(AddressGrammar, KnowsTheFormalAddressByItsForm)
{
    ASSERT_EQ(Formal().error(), "");
    const struct {
        const char* text;
        const char* formal;  // the words that say «usted», "" for none
    } cases[] = {
        {"Por favor, indique una cantidad.", "indique"},
        {"Pulse aquí para continuar.", "pulse"},
        {"Elija un equipo de la lista.", "elija"},
        {"Introduzca su nombre.", "introduzca"},
        {"Escoja una opción, por favor.", "escoja"},
        {"Haga clic aquí.", "haga"},
        {"No olvide guardar la partida.", "olvide"},
        {"No se preocupe por el partido.", "se preocupe"},
        {"Dígale al entrenador que espere.", "dígale"},
        {"Asegúrese de guardar la partida.", "asegúrese"},
        {"No se pudo guardar. Inténtelo de nuevo.", "inténtelo"},
        {"Sepa que el mercado cierra hoy.", "sepa"},
        {"Siga entrenando.", "siga"},
        {"¿Le gustaría jugar en el extranjero?", "le gustaría"},
        {"Sr. Paz, ¿se siente bien en el equipo?", "se siente"},
        {"¡Usted debería entrenar!", "usted"},
        {"USTED", "usted"},
        // The game's own voice, nouns and a third person.
        {"Por favor, introduce una cantidad.", ""},
        {"Elige tu equipo. Pulsa aquí para seguir.", ""},
        {"Vende tus acciones y cuenta tu dinero.", ""},
        {"Sigue así.", ""},
        {"Saque de puerta interceptado", ""},
        {"Pase alto dentro del área", ""},
        {"Entre semana descansas.", ""},
        {"Deporte", ""},
        {"Deporte Mundial", ""},
        {"Empieza el partido.", ""},
        {"¡Se acabó la temporada!", ""},
        {"Esperemos que pronto llegue el receso.", ""},
        {"El consejo acuerda que cada jugador done 2.000.", ""},
        {"¿Te gustaría jugar en el extranjero?", ""},
        {"Su entrenador confía mucho en ti.", ""},
        {"Cuéntame qué pasó. Dímelo ya.", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Formal().formalWord(c.text), c.formal) << c.text;
}

// Every table's text says «tú», the journalist's questions too.
TEST(AddressTables, TheGamesOwnVoiceSaysTu)
{
    std::string formal;
    for (const auto& shown : shown_texts::All()) {
        if (const auto w = Formal().formalWord(shown.text); !w.empty()) {
            formal += "  «" + w + "» in «" + shown.text + "» at " + shown.where + "\n";
        }
    }
    EXPECT_TRUE(formal.empty()) << "the game's own voice says «usted»:\n" << formal;
}

// The game's source files, named from src/, that the check of the source
// reads: every one but the tables of older saves' words, where an older
// save's words are led to today's.
std::vector<std::string> SourceFilesRead()
{
    namespace fs = std::filesystem;
    const fs::path src(testing_support::SourceDir());
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string file = fs::relative(entry.path(), src).string();
        if (file.starts_with("savegame/old_words")) continue;
        files.push_back(std::move(file));
    }
    return files;
}

// The saved games' code is read too: every refusal of a load, the question
// over a file already there and what a save tells live there.
TEST(AddressSource, ReadsTheSavedGamesCodeButTheOlderSavesWords)
{
    const auto files = SourceFilesRead();
    const auto read = [&](const char* file) { return std::find(files.begin(), files.end(), file) != files.end(); };
    for (const char* file : {"savegame/save_load.cpp", "savegame/career_loading.cpp", "savegame/saved_game_checks.cpp",
                             "savegame/saved_game_reader.cpp", "top/main_window.cpp"}) {
        EXPECT_TRUE(read(file)) << file;
    }
    for (const char* file : {"savegame/old_words_first.cpp", "savegame/old_words_later.cpp"}) {
        EXPECT_FALSE(read(file)) << file;
    }
}

// Also the messages that neither the tour nor the tables reach: every
// literal of the game's source.
TEST(AddressSource, TheGamesOwnVoiceSaysTu)
{
    const std::filesystem::path src(testing_support::SourceDir());
    std::string formal;
    for (const std::string& file : SourceFilesRead()) {
        std::ifstream in(src / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& literal : spelling::ReadSource(text.str()).literals) {
            if (const auto w = Formal().formalWord(literal.text); !w.empty()) {
                formal += "  «" + w + "» in «" + literal.text + "» at " + file + ":" + std::to_string(literal.line) + "\n";
            }
        }
    }
    EXPECT_TRUE(formal.empty()) << "the game's own voice says «usted»:\n" << formal;
}

}  // namespace

// The season tour (layout_walk_test.cpp) runs this check with the others.
std::unique_ptr<layout_walk::TourCheck> layout_walk::AddressCheck() { return std::make_unique<AddressTour>(); }
