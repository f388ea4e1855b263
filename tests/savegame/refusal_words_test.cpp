// Every way a load is refused, told in the player's words: the sentence
// names what is wrong as the game shows it, and the file's own text (a
// status word, a «*», a number the game keeps for a choice) stands only in
// the brackets after it, with its line.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"

namespace {

using quindaro::SavedGame;
using quindaro::SaveRefusal;

// A refusal split into its sentence and its brackets; a «…» quote belongs
// to the part it stands in, and a bracket inside a quote does not count.
struct Told {
    std::string sentence;
    std::vector<std::string> brackets;
    bool quoteInSentence = false;
};

Told Split(const std::string& reason)
{
    Told told;
    const std::string open = "«";
    const std::string close = "»";
    int depth = 0;
    std::string bracket;
    for (std::size_t i = 0; i < reason.size();) {
        if (reason.compare(i, open.size(), open) == 0) {
            const std::size_t end = reason.find(close, i);
            const std::size_t past = end == std::string::npos ? reason.size() : end + close.size();
            if (depth == 0) {
                told.quoteInSentence = true;
                told.sentence += reason.substr(i, past - i);
            } else {
                bracket += reason.substr(i, past - i);
            }
            i = past;
            continue;
        }
        const char c = reason[i++];
        if (c == '(') {
            if (depth++ == 0) continue;
        } else if (c == ')' && depth > 0) {
            if (--depth == 0) {
                told.brackets.push_back(bracket);
                bracket.clear();
                continue;
            }
        }
        (depth == 0 ? told.sentence : bracket) += c;
    }
    if (!bracket.empty()) told.brackets.push_back(bracket);
    return told;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

// `word` stands in `text` on its own, not as a part of a longer word or number.
bool StandsIn(const std::string& text, const std::string& word)
{
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && IsWordChar(text[at - 1]) && IsWordChar(word.front());
        const bool after = at + word.size() < text.size() && IsWordChar(text[at + word.size()]) && IsWordChar(word.back());
        if (!before && !after) return true;
    }
    return false;
}

// How often `word` stands in `text` on its own.
int Count(const std::string& text, const std::string& word)
{
    int count = 0;
    for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += word.size()) {
        const bool before = at > 0 && IsWordChar(text[at - 1]);
        const bool after = at + word.size() < text.size() && IsWordChar(text[at + word.size()]);
        if (!before && !after) ++count;
    }
    return count;
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

TEST(RefusalWords, SplitKeepsQuotesWithTheirPart)
{
    const Told told = Split("la edad no es un número (dice «a (b»; la línea 8 dice «)»)");
    EXPECT_EQ(told.sentence, "la edad no es un número ");
    EXPECT_EQ(told.brackets, (std::vector<std::string>{"dice «a (b»; la línea 8 dice «)»"}));
    EXPECT_FALSE(told.quoteInSentence);
    EXPECT_TRUE(Split("«*» está fuera (dice «*»)").quoteInSentence);
    EXPECT_TRUE(StandsIn("con el número 6, no", "6"));
    EXPECT_FALSE(StandsIn("de 0 a 16 puntos", "6"));
    EXPECT_TRUE(StandsIn("pone * aquí", "*"));
}

TEST(RefusalWords, EveryRefusalTellsThePlayerAndCitesTheFileInBrackets)
{
    // clubs18.kvq: 18 clubs (P = 670, Q = 928), matchday 5, one cup round
    // won, one European tie played.
    constexpr int p = 670;
    constexpr int q = 928;
    using Changes = std::vector<std::pair<int, std::string>>;
    const Changes atLastMatchday = {{q + 153, " 35 "}, {p + 151, "fuera"}};
    // before the first matchday, with no club a point
    Changes beforeTheSeason = {{q + 153, " 0 "}};
    for (int i = 0; i < 18; ++i) {
        for (int line : {p + 170 + 5 * i, p + 171 + 5 * i}) beforeTheSeason.emplace_back(line, "0");
    }
    auto with = [](Changes changes, const Changes& more) {
        changes.insert(changes.end(), more.begin(), more.end());
        return changes;
    };
    const struct Row {
        const char* what;
        Changes changes;
        int refusedAt;
        const char* told;                  // part of the sentence
        std::optional<std::size_t> keep{};  // the file cut to this many lines
    } rows[] = {
        // the file as a whole
        {"an empty file", {}, 0, "está vacío: no es una partida guardada", 0},
        {"another first line", {{1, "KWQ"}}, 1, "no es una partida guardada"},
        {"a file cut short", {}, 0, "está incompleto: le falta el resto de la partida", 600},
        {"a file of another length", {}, 0, "tiene 1000 líneas, pero una partida con una liga de 18 equipos tiene 1128", 1000},
        // the league's size: the file keeps its last index, so no count of
        // clubs is said beside the figure cited, whatever the line holds
        {"no league size", {{632, "abc"}}, 632, "el tamaño de la liga está mal guardado"},
        {"no league of that size", {{632, " 16 "}}, 632, "el tamaño de la liga está mal guardado"},
        {"a league's count of clubs for its size", {{632, " 18 "}}, 632, "el tamaño de la liga está mal guardado"},
        {"a league size past every league", {{632, " 30 "}}, 632, "el tamaño de la liga está mal guardado"},
        {"a league size with a fraction", {{632, "1.5"}}, 632, "el tamaño de la liga está mal guardado"},
        // the shares' part of the file, by what the share depot shows
        {"where the shares start", {{q + 200, "neue version"}}, q + 200,
         "aquí deberían empezar las joyas, el reloj y las acciones en bolsa del jugador"},
        {"where the shares end", {{q + 223, ""}}, q + 223, "aquí deberían terminar las acciones en bolsa del jugador"},
        {"the shares' value", {{q + 205, "-5"}}, q + 205, "el valor de las acciones del jugador no es válido"},
        {"more shares than the depot lets a player hold", {{q + 206, "2500001"}}, q + 206,
         "el número de acciones del jugador en una empresa no está entre 0 y 2.500.000"},
        {"a price no share reaches", {{q + 211, "0"}}, q + 211, "el precio de una acción de la bolsa no es válido"},
        // a line the walk reads, by what it holds; a value the game cannot
        // hold is not valid, the game's own bounds unsaid
        {"a count past its range", {{q + 161, " 32767 "}}, q + 161, "el número de semanas de baja no es válido"},
        {"a level past its range", {{q + 155, "-2"}}, q + 155, "el nivel de convocatoria del jugador no es válido"},
        {"a matchday past the season", {{q + 153, " 36 "}}, q + 153, "la jornada no es válida"},
        {"a cup round past the cup", {{q + 158, " 7 "}}, q + 158, "la ronda de copa no es válida"},
        {"a table's points past what the game holds", {{p + 170, "32768"}}, p + 170,
         "los puntos de un equipo en la clasificación no son válidos"},
        {"a table's points with a fraction", {{p + 170, "1.5"}}, p + 170,
         "los puntos de un equipo en la clasificación no pueden tener decimales"},
        {"a title's points that are no number", {{p + 47, "x"}}, p + 47,
         "los puntos de un título en la puntuación de la carrera no son válidos"},
        {"a count of titles past its range", {{p + 55, "-1"}}, p + 55,
         "el número de títulos en la puntuación de la carrera no es válido"},
        {"a count that is no number", {{q + 175, "dos"}}, q + 175, "el número de hijos del jugador no es una cifra válida"},
        // counts of goals and points, named in the plural: no «cifra» said twice
        {"games or goals that are no number", {{p + 67, "x"}}, p + 67,
         "los partidos o los goles de una competición en las estadísticas no son válidos"},
        {"a scorer's goals that are no number", {{p + 89, "x"}}, p + 89, "los goles de uno de los máximos goleadores no son válidos"},
        {"a scorer's goals past their range", {{p + 90, "-1"}}, p + 90, "los goles de uno de los máximos goleadores no son válidos"},
        {"the player's goals with a fraction", {{q + 151, "1.5"}}, q + 151, "los goles del jugador en el partido no pueden tener decimales"},
        {"the week's training points past their range", {{q + 92, "-1 "}}, q + 92, "los puntos del entrenamiento de la semana no son válidos"},
        {"the week's training points that are no number", {{q + 126, "x"}}, q + 126,
         "los puntos del entrenamiento de la semana no son válidos"},
        {"a skill's points with a fraction", {{q + 135, "1.5"}}, q + 135, "los puntos asignados a una habilidad no pueden tener decimales"},
        {"the points left that are no number", {{q + 140, "x"}}, q + 140, "los puntos de entrenamiento por repartir no son válidos"},
        {"a count with a fraction", {{q + 177, "1.5"}}, q + 177,
         "el número de tarjetas amarillas del jugador no puede tener decimales"},
        {"a count that is no number", {{q + 153, "nan"}}, q + 153, "la jornada no es un número"},
        {"a yes or no", {{q + 186, " 2 "}}, q + 186, "el valor que indica si el jugador tiene avión no es válido"},
        {"a yes or no only the saved game holds", {{q + 152, "x"}}, q + 152,
         "el valor que indica si la semana ya estaba guardada no es válido"},
        // a choice the game numbers holds no option, a number or not
        {"a choice the game numbers", {{q + 184, " 5 "}}, q + 184, "la casa del jugador tiene un valor que el juego no admite"},
        {"a choice held as a word", {{q + 185, "x"}}, q + 185, "el coche del jugador tiene un valor que el juego no admite"},
        {"a country held by its name", {{p + 8, "España"}}, p + 8, "el país de la liga tiene un valor que el juego no admite"},
        {"a club that is no number", {{p + 9, "nan"}}, p + 9, "el equipo del jugador tiene un valor que el juego no admite"},
        {"a kind of match held as a word", {{q + 157, "liga"}}, q + 157,
         "el tipo de partido de esta semana tiene un valor que el juego no admite"},
        {"a decimal that is no number", {{p + 65, "x"}}, p + 65, "la puntuación registrada en la lista de los mejores no es un número"},
        // the money's lines by what each holds; the private life's line
        // after them, the bank as a career starts, no game reads back
        {"a salary past its ceiling", {{q + 169, "1000000000001"}}, q + 169, "el sueldo del jugador no es válido"},
        {"a bank that is no number", {{q + 170, "1e999"}}, q + 170, "el dinero en el banco no es un número"},
        {"possessions past their ceiling", {{q + 171, "-2000000000000"}}, q + 171, "el valor de los bienes del jugador no es válido"},
        {"possessions that are no number", {{q + 171, "x"}}, q + 171, "el valor de los bienes del jugador no es un número"},
        {"a fortune past its ceiling", {{q + 172, "1000000000001"}}, q + 172, "el patrimonio del jugador no es válido"},
        {"the private life's unread figure past its ceiling", {{q + 183, "-2000000000000"}}, q + 183,
         "el dinero en el banco al empezar la carrera no es válido"},
        {"a charge past its ceiling", {{q + 189, "-2000000000000"}}, q + 189, "el coste del entrenador personal no es válido"},
        {"a screen's yes or no", {{p + 20, "Si"}}, p + 20, "el valor que indica si se puede hablar con el seleccionador no es válido"},
        // the standing the national page names by its words: no figure to the player
        {"a standing that is no number", {{q + 167, "abc"}}, q + 167, "la situación del jugador en la selección no es válida"},
        {"a standing past what a match reckons", {{q + 167, "1200000"}}, q + 167, "la situación del jugador en la selección no es válida"},
        {"the second legs past the one a tie leaves", {{q + 222, "32767"}}, q + 222, "el número de partidos de vuelta pendientes no es válido"},
        {"the second legs as no figure", {{q + 222, "x"}}, q + 222, "el número de partidos de vuelta pendientes no es una cifra válida"},
        {"a number held as text", {{p + 4, "nan"}}, p + 4, "la edad del jugador no es un número"},
        {"a fraction held as text", {{p + 4, "19.5"}}, p + 4, "la edad del jugador no puede tener decimales"},
        {"a price with a fraction", {{q + 211, "12.5"}}, q + 211, "el precio de una acción de la bolsa no puede tener decimales"},
        {"an age no career reaches", {{p + 4, "16"}}, p + 4, "la edad del jugador no está entre 17 y 39"},
        {"a status word the game never writes", {{q + 178, "en la banca"}}, q + 178, "el estado del jugador tiene un valor que el juego no admite"},
        // the partner's mood as the private-life page names it
        {"a mood the game never writes", {{q + 180, "eufórica"}}, q + 180, "el estado de ánimo de la pareja tiene un valor que el juego no admite"},
        {"a word where a number stands", {{p + 148, "frei"}}, p + 148, "la fuerza del rival del próximo partido no es un número"},
        {"a strength past its range", {{q + 147, "40000"}}, q + 147, "la fuerza del rival en el partido no es válida"},
        {"a club's strength past its range", {{6, "99999"}}, 6, "la fuerza de un equipo de una liga del mundo no es válida"},
        {"a national match the game never writes", {{p + 14, "Partido"}}, p + 14, "el partido de la selección tiene un valor que el juego no admite"},
        {"the status the line-up holds", {{q + 150, "Titular"}}, q + 150, "el papel del jugador en el partido tiene un valor que el juego no admite"},
        {"the national qualification's word", {{p + 12, "Conseguido"}}, p + 12, "la clasificación de la selección tiene un valor que el juego no admite"},
        // the country tables
        {"a league out of its place", {{2 + 63 * 8, "Canadá"}}, 2 + 63 * 8, "la lista de ligas del mundo debería tener aquí la de Estados Unidos"},
        {"a league's number", {{3, " 5 "}}, 3, "la liga de Alemania lleva un número que no es el suyo"},
        {"a league's size", {{4, " 9 "}}, 4, "el tamaño de la liga de Alemania está mal guardado"},
        {"a league's count of clubs for its size", {{4, " 18 "}}, 4, "el tamaño de la liga de Alemania está mal guardado"},
        {"a league's size past every league", {{4, " 30 "}}, 4, "el tamaño de la liga de Alemania está mal guardado"},
        {"a league's size that is no number", {{4, "x"}}, 4, "el tamaño de la liga de Alemania está mal guardado"},
        {"a country with no league", {{p + 1, "Narnia"}}, p + 1, "la liga del jugador es de un país que no existe en el juego"},
        {"a league of another size", {{p + 1, "USA"}}, p + 1, "la liga de Estados Unidos tiene diez equipos, pero la partida guarda 18"},
        {"the country number no country has", {{p + 8, "6"}}, p + 8, "el país de la liga tiene un valor que el juego no admite"},
        // the season by its matchday
        // the season page shows «Jornada 5»: four matchdays played
        {"points past the matchday", {{p + 170, "200"}}, p + 170, "tras la jornada 4, ningún equipo puede tener más de 12 puntos"},
        {"points past the first matchday", {{q + 153, " 2 "}}, p + 170, "tras la primera jornada, ningún equipo puede tener más de tres puntos"},
        {"points before a matchday is played", {{q + 153, " 1 "}}, p + 170,
         "aún no se ha jugado ninguna jornada, así que ningún equipo puede tener puntos"},
        {"a table out of order", {{p + 175, "13"}}, p + 175, "tiene más puntos que el de delante, que tiene 12"},
        // an opening time phrase takes its comma
        {"a cup round not yet drawn", {{q + 158, " 3 "}, {q + 163, " 0 "}}, q + 158, "en la jornada 5, la ronda de copa no puede pasar de la segunda"},
        {"a cup round before the first matchday", beforeTheSeason, q + 158,
         "antes de la primera jornada, la copa aún no puede haber empezado"},
        {"a European tie not yet come", {{q + 165, " 2 "}, {q + 159, " 2 "}, {q + 164, " 2 "}}, q + 165,
         "en la jornada 5, no puede haber más de una eliminatoria europea sorteada"},
        {"a European round past the ties", {{q + 159, " 2 "}}, q + 159, "la ronda europea no puede pasar de la primera si solo se ha sorteado una eliminatoria europea"},
        {"more cup wins than rounds", {{q + 163, " 2 "}}, q + 163, "no puede haber más de una ronda de copa ganada si solo se ha jugado una"},
        {"more European opponents than ties", {{q + 164, " 2 "}}, q + 164, "no puede haber más de una eliminatoria europea jugada si solo se ha sorteado una"},
        {"the club cup after the first matchday", {{q + 157, " 4 "}}, q + 157,
         "el partido de esta semana es de la Copa Intertoto, que se juega antes de la primera jornada"},
        {"an eighth European tie", {{q + 153, " 33 "}, {q + 165, " 7 "}, {q + 159, " 7 "}, {q + 164, " 7 "}, {q + 157, " 2 "}}, q + 157,
         "el partido de esta semana es europeo, pero ya se han jugado las siete eliminatorias de la temporada"},
        {"a European week after its only tie", {{q + 157, " 2 "}}, q + 157,
         "el partido de esta semana es europeo, pero la única eliminatoria sorteada ya se ha jugado y aún no se ha sorteado la siguiente"},
        {"a European week before any draw", {{q + 157, " 2 "}, {q + 165, " 0 "}, {q + 164, " 0 "}, {q + 159, " 0 "}}, q + 157,
         "el partido de esta semana es europeo, pero aún no se ha sorteado ninguna eliminatoria"},
        {"a league week before a cup match", {{p + 146, "Partido de copa"}}, q + 157,
         "la partida está en una semana de liga, pero el próximo partido es de copa"},
        {"a league week before a UEFA cup match", {{p + 146, "Copa UEFA"}}, q + 157, "el próximo partido es de la Copa UEFA"},
        {"a league week before a friendly", {{p + 146, "Partido amistoso"}}, q + 157, "el próximo partido es un amistoso de la selección"},
        // the season's last matchday
        {"the cup running at the last matchday", {{q + 153, " 35 "}}, p + 151,
         "ya se han jugado las 34 jornadas de la temporada, pero el equipo del jugador sigue en la copa"},
        {"a European tie open at the last matchday", atLastMatchday, p + 150, "el equipo del jugador sigue en Europa con una eliminatoria jugada"},
        {"no verdict at the last matchday",
         with(atLastMatchday, {{p + 150, "No está dentro"}, {p + 13, "Calificación del C. Mundial"}, {p + 12, "*"}}), p + 12,
         "la clasificación de la selección sigue sin decidirse"},
    };
    const std::string bytes = savegame_test::ReadBytes(savegame_test::kSavedFixtures / "clubs18.kvq");
    const auto original = platform::splitLines(platform::cp1252ToUtf8(bytes));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto lines = original;
        for (const auto& [line, text] : r.changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
        if (r.keep) lines.resize(*r.keep);
        const auto result = quindaro::ParseSavedGameLines(lines);
        ASSERT_TRUE(std::holds_alternative<SaveRefusal>(result));
        const SaveRefusal& refusal = std::get<SaveRefusal>(result);
        EXPECT_EQ(refusal.line, r.refusedAt) << refusal.reason;
        const Told told = Split(refusal.reason);
        EXPECT_NE(told.sentence.find(r.told), std::string::npos) << refusal.reason;
        // the sentence goes on after «Error en la línea N del archivo «…»:»
        // and before «. No se ha cargado nada.»
        ASSERT_FALSE(refusal.reason.empty());
        EXPECT_TRUE(refusal.reason.front() >= 'a' && refusal.reason.front() <= 'z') << refusal.reason;
        EXPECT_NE(refusal.reason.back(), '.') << refusal.reason;
        // no quote in the sentence, and the refused line's text only in the brackets
        EXPECT_FALSE(told.quoteInSentence) << refusal.reason;
        // a refused line is told by what it holds: not as a part of the file,
        // nor by the bounds of the program's numbers
        if (refusal.line > 1) {
            for (const char* word : {"archivo", "marca", "bloque", "límites", "32.767", "32.768", "2.147.483.647", "1.000.000.000.000"}) {
                EXPECT_FALSE(StandsIn(told.sentence, word)) << word << ": " << refusal.reason;
            }
        }
        // each thing said once, «número» not twice, nor a «cifra» no number;
        // a plural takes its verb in the plural
        EXPECT_LE(Count(told.sentence, "número"), 1) << refusal.reason;
        EXPECT_FALSE(StandsIn(told.sentence, "cifra") && StandsIn(told.sentence, "no es un número")) << refusal.reason;
        // a fraction is told one way, whatever the line holds
        EXPECT_FALSE(StandsIn(told.sentence, "entero")) << refusal.reason;
        // a European week says Europe once: «europeo, pero … las eliminatorias»
        if (told.sentence.starts_with("el partido de esta semana es europeo")) {
            EXPECT_EQ(Count(told.sentence, "europea") + Count(told.sentence, "europeas"), 0) << refusal.reason;
        }
        // a sentence opening with a time phrase sets it apart with a comma
        for (const char* opening : {"en la jornada ", "antes de la primera jornada", "tras "}) {
            if (!told.sentence.starts_with(opening)) continue;
            const auto end = told.sentence.find_first_of(",", std::string_view(opening).size());
            const auto verb = told.sentence.find(" no ");
            EXPECT_TRUE(end != std::string::npos && (verb == std::string::npos || end < verb)) << refusal.reason;
        }
        if (told.sentence.starts_with("los ") || told.sentence.starts_with("las ")) {
            for (const char* singular : {" no es ", " no está ", " no puede ", " tiene "}) {
                EXPECT_FALSE(StandsIn(told.sentence, singular)) << singular << ": " << refusal.reason;
            }
        }
        if (refusal.line < 1 || refusal.line > static_cast<int>(lines.size())) continue;
        const std::string& text = lines[static_cast<std::size_t>(refusal.line - 1)];
        // the refused line's text first in the brackets, without the number
        // the message has named already
        const std::string shown = Trimmed(platform::keepCp1252Printable(text));
        const std::string own = shown.empty() ? "la línea está vacía" : "dice «" + shown.substr(0, 24);
        bool citedInBrackets = false;
        for (const auto& bracket : told.brackets) {
            citedInBrackets = citedInBrackets || bracket.starts_with(own);
            EXPECT_EQ(bracket.find("línea " + std::to_string(refusal.line) + " "), std::string::npos) << refusal.reason;
        }
        EXPECT_TRUE(citedInBrackets) << refusal.reason;
        const std::string word = Trimmed(text);
        EXPECT_TRUE(word.empty() || !StandsIn(told.sentence, word)) << refusal.reason;
        // a cited figure is not set beside a count of clubs it is not: the
        // league's size is kept as its last index
        if (platform::parseDecimal(text)) {
            EXPECT_FALSE(StandsIn(told.sentence, "equipos")) << refusal.reason;
        }
    }
}

}  // namespace
