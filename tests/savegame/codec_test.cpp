// The .kvq file: its layout as written, its three generations, the
// conversions of the reader and the files it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "savegame/saved_field_lines.h"
#include "savegame/saved_game.h"
#include "savegame/sample_game.h"

namespace {

using quindaro::SavedGame;
using quindaro::SaveRefusal;
using savegame_test::SampleGame;

std::vector<std::string> Lines(const SavedGame& s) { return quindaro::SavedGameLines(s); }

SavedGame Parsed(const std::vector<std::string>& lines)
{
    auto result = quindaro::ParseSavedGameLines(lines);
    if (auto* refusal = std::get_if<SaveRefusal>(&result)) {
        ADD_FAILURE() << "refused at line " << refusal->line << ": " << refusal->reason;
        return {};
    }
    return std::get<SavedGame>(result);
}

SaveRefusal Refused(const std::vector<std::string>& lines)
{
    auto result = quindaro::ParseSavedGameLines(lines);
    if (!std::holds_alternative<SaveRefusal>(result)) {
        ADD_FAILURE() << "the file was taken";
        return {};
    }
    return std::get<SaveRefusal>(result);
}

// Line k (from 1) of a file of N clubs, named by its anchor.
struct Anchors {
    int n, p, q;
    explicit Anchors(int clubs) : n(clubs), p(quindaro::SavedP(clubs)), q(quindaro::SavedQ(clubs)) {}
};

TEST(SavedGameLayout, LengthAndMarkersFollowTheLeagueSize)
{
    struct Row {
        int clubs, lines, q;
    } rows[] = {{10, 1096, 872}, {18, 1152, 928}, {20, 1166, 942}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.clubs);
        const auto lines = Lines(SampleGame(r.clubs));
        ASSERT_EQ(static_cast<int>(lines.size()), r.lines);
        EXPECT_EQ(lines[0], "KWP");
        EXPECT_EQ(lines[631], r.clubs == 10 ? " 9 " : r.clubs == 18 ? " 17 " : " 19 ");
        EXPECT_EQ(lines[static_cast<std::size_t>(r.q + 199)], "neue Version");
        EXPECT_EQ(lines[static_cast<std::size_t>(r.q + 222)], "neue Version");
        EXPECT_EQ(lines[static_cast<std::size_t>(r.q + 198)], "* Season 3 * ");  // staver just before
        EXPECT_EQ(lines.back(), "False");                                       // paid actions closed
    }
}

// The line of a field as the writer's walk counts it: what tools outside
// the game (the fuzzers) take instead of counting lines themselves.
TEST(SavedGameLayout, EachFieldHasTheLineItIsWrittenOn)
{
    for (int clubs : {10, 18, 20}) {
        SCOPED_TRACE(clubs);
        const Anchors a(clubs);
        const SavedGame s = SampleGame(clubs);
        const auto lines = Lines(s);
        const auto fields = quindaro::SavedFieldLines(s);
        ASSERT_EQ(fields.size(), lines.size());
        const auto n = static_cast<std::size_t>(clubs);
        const struct {
            const void* field;
            int line;
        } rows[] = {
            {&s.lastTeamIndex, 632},           {&s.americanNation, 634},
            {&s.List3[n - 1], 633 + 2 * clubs}, {&s.land, a.p + 1},
            {&s.Label41, a.p + 3},             {&s.qual, a.p + 12},
            {&s.wetin, a.p + 150},             {&s.table[0].punkteso, a.p + 170},
            {&s.table[n - 1].punkte, a.p + 171 + 5 * (clubs - 1)},
            {&s.Spieltag, a.q + 153},          {&s.Spielart, a.q + 157},
            {&s.cu, a.q + 165},                {&s.age, a.q + 174},
            {&s.depot[3][3], a.q + 221},       {&s.paidActionsEnabled, a.q + 224},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.line);
            EXPECT_EQ(fields[static_cast<std::size_t>(r.line - 1)], r.field);
            EXPECT_EQ(std::count(fields.begin(), fields.end(), r.field), 1);
        }
        EXPECT_EQ(lines[static_cast<std::size_t>(a.p + 2)], s.Label41);
        // the markers' lines hold no field
        for (int marker : {1, a.q + 200, a.q + 223}) EXPECT_EQ(fields[static_cast<std::size_t>(marker - 1)], nullptr);
        // the first generation ends with the paid actions, the second without them
        const auto first = quindaro::SavedFieldLines(s, 1);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(quindaro::SavedLines(clubs, 1)));
        EXPECT_EQ(first.back(), &s.paidActionsEnabled);
        EXPECT_EQ(std::count(first.begin(), first.end(), &s.schmuck), 0);
        const auto second = quindaro::SavedFieldLines(s, 2);
        ASSERT_EQ(second.size(), static_cast<std::size_t>(quindaro::SavedLines(clubs, 2)));
        EXPECT_EQ(std::count(second.begin(), second.end(), &s.paidActionsEnabled), 0);
    }
}

TEST(SavedGameLayout, EachKindIsWrittenInItsFrame)
{
    SavedGame s = SampleGame(18);
    s.Spieltag = 0;
    s.ausf = -1;
    s.Check1 = 1;
    s.Check2 = 0;
    s.nscore = 120.5;
    s.bank = -0.25;
    s.altst.clear();
    const Anchors a(18);
    const auto lines = Lines(s);
    auto line = [&](int k) { return lines[static_cast<std::size_t>(k - 1)]; };
    struct Row {
        int line;
        const char* text;
    } rows[] = {
        {a.p + 84, "-3"},            // a rating held as text stays as it is
        {a.q + 153, " 0 "},          // matchday 0
        {a.q + 161, "-1 "},          // weeks out -1
        {a.q + 181, " 1 "},          // ticked
        {a.q + 182, " 0 "},          // unticked
        {a.p + 21, "False"},         // a disabled contact
        {a.p + 20, "True"},
        {a.p + 66, " 120.5 "},       // a decimal with its fraction
        {a.q + 183, "-0.25 "},
        {a.q + 148, ""},             // a number never set
        {a.q + 167, " 412 "},        // a number set, written as a decimal
        {a.p + 9, " 3 "},            // club index
        {a.p + 3, "Nicolás Díaz"},
        {a.p + 172, "Strong 0"},     // strength order block, entry 0
        {a.p + 170, "3"},            // table points, entry 0
        {a.p + 171, " 0"},           // a list entry keeps its blank
    };
    for (const auto& r : rows) EXPECT_EQ(line(r.line), r.text) << "line " << r.line;
}

// A value the reader would refuse is written as the nearest it takes, and
// each one is counted; a save of values in range counts none.
TEST(SavedGameLayout, TheWriterBringsAValueIntoRangeAndCountsIt)
{
    const Anchors a(18);
    SavedGame inRange = SampleGame(18);
    inRange.nextMatch[7] = "5";  // the sample leaves the next matchday empty
    int guarded = -1;
    quindaro::SavedGameLines(inRange, &guarded);
    EXPECT_EQ(guarded, 0);
    struct Row {
        const char* what;
        std::function<void(SavedGame&)> set;
        int line;
        const char* written;
    } rows[] = {
        // a text without a number reads 0, as everywhere in the game
        {"an age that is no number", [](SavedGame& s) { s.Label51 = "abc"; }, a.p + 4, "17"},
        {"a score part that is no number", [](SavedGame& s) { s.scfr = "abc"; }, a.p + 40, "0"},
        {"an age past the last", [](SavedGame& s) { s.Label51 = "45"; }, a.p + 4, "39"},
        {"a price that is no number", [](SavedGame& s) { s.depot[2][1] = "x"; }, a.q + 215, "1"},
        {"a price above the highest", [](SavedGame& s) { s.depot[2][1] = "250000"; }, a.q + 215, "100000"},
        {"children left empty", [](SavedGame& s) { s.children = ""; }, a.q + 175, "0"},
        // out of the European cup, as every club is at the season's end
        {"a matchday past the season", [](SavedGame& s) { s.Spieltag = 40; s.wetin = "No está dentro"; }, a.q + 153,
         " 35 "},
        {"a word where the own strength stands", [](SavedGame& s) { s.nextMatch[3] = "abc"; }, a.p + 143, "-"},
        {"a qualification the game never keeps", [](SavedGame& s) { s.qual = "Conseguido"; }, a.p + 12, "*"},
        {"a bank past the money's ceiling", [](SavedGame& s) { s.bank = 5e12; }, a.q + 183, " 1000000000000 "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        SavedGame s = inRange;
        r.set(s);
        const auto lines = quindaro::SavedGameLines(s, &guarded);
        EXPECT_EQ(lines[static_cast<std::size_t>(r.line - 1)], r.written);
        EXPECT_EQ(guarded, 1);
        EXPECT_TRUE(std::holds_alternative<SavedGame>(quindaro::ParseSavedGameLines(lines)));
    }
}

TEST(SavedGameLayout, BytesAreWindows1252WithCrLf)
{
    const std::string bytes = quindaro::EncodeSavedGame(SampleGame(18));
    EXPECT_EQ(bytes.substr(0, 5), "KWP\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "False\r\n");
    EXPECT_NE(bytes.find("Nicol\xE1" "s D\xED" "az\r\n"), std::string::npos);  // "á" in one byte
    std::size_t crlf = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) crlf += bytes[i] == '\r' && bytes[i + 1] == '\n';
    EXPECT_EQ(crlf, 1152u);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

TEST(SavedGameLayout, LineEndsInsideAValueBecomeBlanks)
{
    SavedGame s = SampleGame(18);
    s.sportl = "uno\r\ndos\nres";
    const auto lines = Lines(s);
    EXPECT_EQ(lines.size(), 1152u);
    EXPECT_EQ(lines[static_cast<std::size_t>(Anchors(18).p + 30)], "uno  dos res");
}

TEST(SavedGameDecimals, ShortestDigitsThatReadBack)
{
    struct Row {
        double value;
        const char* text;
    } rows[] = {
        {750, "750"}, {0, "0"}, {-0.0, "0"}, {0.1, "0.1"}, {-250.5, "-250.5"}, {1.0 / 3, "0.33333333333333"},
        {123456789012.345, "123456789012.345"}, {1e300, "999999999999999"}, {1e-30, "0"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(quindaro::SavedDecimalText(r.value), r.text) << r.value;
        // whatever is written reads back and writes the same again
        const auto back = platform::parseDecimal(r.text);
        ASSERT_TRUE(back.has_value()) << r.text;
        EXPECT_EQ(quindaro::SavedDecimalText(*back), r.text);
    }
}

TEST(SavedGameReading, AFileReadsBackAsItWasWritten)
{
    for (int clubs : {10, 18, 20}) {
        SCOPED_TRACE(clubs);
        const SavedGame s = SampleGame(clubs);
        const std::string bytes = quindaro::EncodeSavedGame(s);
        auto result = quindaro::DecodeSavedGame(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(result));
        const SavedGame& back = std::get<SavedGame>(result);
        EXPECT_EQ(back.generation, 3);
        EXPECT_EQ(back.Label41, "Nicolás Díaz");
        EXPECT_EQ(back.table.size(), static_cast<std::size_t>(clubs));
        EXPECT_EQ(back.nat, 412.0);
        EXPECT_FALSE(back.paidActionsEnabled);
        EXPECT_EQ(quindaro::EncodeSavedGame(back), bytes);
    }
}

TEST(SavedGameReading, OlderGenerationsByTheirMarkers)
{
    const Anchors a(18);
    auto full = Lines(SampleGame(18));

    auto second = full;
    second.resize(static_cast<std::size_t>(a.q + 222));
    SavedGame g2 = Parsed(second);
    EXPECT_EQ(g2.generation, 2);
    EXPECT_TRUE(g2.paidActionsEnabled);  // not in the file: open
    EXPECT_EQ(g2.schmuck, 1);

    auto first = full;
    first.resize(static_cast<std::size_t>(a.q + 199));
    first.push_back("False");
    SavedGame g1 = Parsed(first);
    EXPECT_EQ(g1.generation, 1);
    EXPECT_FALSE(g1.paidActionsEnabled);
    EXPECT_EQ(g1.schmuck, 0);  // not in the file: the record's own value
    first.back() = "true";
    EXPECT_TRUE(Parsed(first).paidActionsEnabled);
}

TEST(SavedGameReading, EachKindConverts)
{
    const Anchors a(18);
    struct Row {
        int line;
        const char* text;
        std::function<std::string(const SavedGame&)> field;
        const char* expected;
    } rows[] = {
        {a.q + 153, "2.5", [](const SavedGame& s) { return std::to_string(s.Spieltag); }, "2"},
        {a.q + 153, "3.5", [](const SavedGame& s) { return std::to_string(s.Spieltag); }, "4"},
        {a.q + 153, "  7  ", [](const SavedGame& s) { return std::to_string(s.Spieltag); }, "7"},
        {a.q + 161, "-1", [](const SavedGame& s) { return std::to_string(s.ausf); }, "-1"},
        // lowered by a call-up draw in the week it is saved
        {a.q + 155, "-1", [](const SavedGame& s) { return std::to_string(s.kader); }, "-1"},
        {a.p + 20, "FALSE", [](const SavedGame& s) { return std::to_string(s.nationalCommand1Enabled[0]); }, "0"},
        {a.p + 21, "tRuE", [](const SavedGame& s) { return std::to_string(s.nationalCommand1Enabled[1]); }, "1"},
        {a.p + 21, " -1 ", [](const SavedGame& s) { return std::to_string(s.nationalCommand1Enabled[1]); }, "1"},
        {a.p + 20, "0", [](const SavedGame& s) { return std::to_string(s.nationalCommand1Enabled[0]); }, "0"},
        {a.q + 128, " 61 ", [](const SavedGame& s) { return s.skills[0]; }, "61"},
        {a.q + 128, "61.5", [](const SavedGame& s) { return s.skills[0]; }, "61"},
        {a.q + 170, "-250.5", [](const SavedGame& s) { return s.money[1]; }, "-251"},
        {a.q + 167, " 412 ", [](const SavedGame& s) { return std::to_string(s.nat.value_or(-1)); }, "412.000000"},
        {a.q + 148, "", [](const SavedGame& s) { return s.altst; }, ""},
        {a.p + 65, "17,5", [](const SavedGame& s) { return std::to_string(s.ascore); }, "17.500000"},
        {a.p + 84, " -3 ", [](const SavedGame& s) { return s.prbo; }, " -3 "},  // kept as it stands
        {a.p + 17, "-", [](const SavedGame& s) { return s.nagegner[1]; }, "-"},  // no next opponent
        {a.p + 147, "libre", [](const SavedGame& s) { return s.nextMatch[7]; }, "libre"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        auto lines = Lines(SampleGame(18));
        lines[static_cast<std::size_t>(r.line - 1)] = r.text;
        EXPECT_EQ(r.field(Parsed(lines)), r.expected) << "line text «" << r.text << "»";
    }
}

TEST(SavedGameReading, DamagedFilesAreRefusedAtTheirLine)
{
    const Anchors a(18);
    const std::string huge(100000, '7');
    struct Row {
        int line;           // the line changed
        std::string text;   // its new text
        int refusedAt;      // the line the refusal names
        const char* reason; // part of the reason
    } rows[] = {
        {1, "KWP ", 1, "no es una partida guardada"},
        {1, "kwp", 1, "no es una partida guardada (dice «kwp»)"},
        {632, " 16 ", 632, "el tamaño de la liga está mal guardado (dice «16»)"},
        {632, "abc", 632, "el tamaño de la liga está mal guardado (dice «abc»)"},
        {3, "abc", 3, "el número de una liga del mundo no es una cifra válida"},
        {6, "99999", 6, "la fuerza de un equipo de una liga del mundo no es válida"},
        {6, "1e3", 6, "no es un número"},
        {a.q + 153, "nan", a.q + 153, "no es un número"},
        {a.q + 153, huge, a.q + 153, "no es un número"},
        {a.q + 157, " 5 ", a.q + 157, "el tipo de partido de esta semana tiene un valor que el juego no admite"},
        {a.q + 155, "-2", a.q + 155, "el nivel de convocatoria del jugador no es válido"},
        {a.q + 162, " 11 ", a.q + 162, "el nivel de sueldo del jugador no es válido"},
        {a.q + 184, " 5 ", a.q + 184, "la casa del jugador tiene un valor que el juego no admite"},
        {a.q + 185, " 4 ", a.q + 185, "el coche del jugador tiene un valor que el juego no admite"},
        {a.q + 186, " 2 ", a.q + 186, "el valor que indica si el jugador tiene avión no es válido (dice «2»)"},
        {a.q + 181, " 2 ", a.q + 181, "el valor que indica si está marcada la casilla del entrenador personal no es válido"},
        {a.q + 204, " 2 ", a.q + 204, "el valor que indica si el jugador tiene reloj no es válido"},
        {a.p + 9, " 18 ", a.p + 9, "el equipo del jugador tiene un valor que el juego no admite"},  // beyond the league
        {a.p + 8, " 6 ", a.p + 8, "el país de la liga tiene un valor que el juego no admite (dice «6»)"},
        {a.p + 8, " 14 ", a.p + 8, "el país de la liga tiene un valor que el juego no admite (dice «14»)"},
        {634, " 2 ", 634, "el valor que indica si la selección del jugador es de América no es válido"},
        {a.p + 1, "Narnia", a.p + 1, "la liga del jugador es de un país que no existe en el juego (dice «Narnia»)"},
        {2 + 63, "Alemania", 2 + 63, "debería tener aquí la de Inglaterra (dice «Alemania»)"},  // out of order
        {4, " 12 ", 4, "el tamaño de la liga de Alemania está mal guardado (dice «12»)"},
        {a.q + 170, "1e999", a.q + 170, "no es un número"},
        {a.q + 170, "1000000000001", a.q + 170, "el dinero en el banco no es válido"},
        {a.q + 183, "-2000000000000", a.q + 183, "el dinero en el banco al empezar la carrera no es válido"},
        {a.q + 167, "abc", a.q + 167, "la situación del jugador en la selección no es válida"},
        {a.p + 20, "Si", a.p + 20, "el valor que indica si se puede hablar con el seleccionador no es válido (dice «Si»)"},
        // the national team's kept words: only the game's own, today's or older
        {a.p + 12, "Conseguido", a.p + 12, "la clasificación de la selección tiene un valor que el juego no admite"},
        {a.p + 13, "clasificación para el Mundial", a.p + 13, "la competición de la selección tiene un valor que el juego no admite"},
        {a.p + 14, "Partido", a.p + 14, "el partido de la selección tiene un valor que el juego no admite"},
        {a.q + 200, "neue version", a.q + 200, "aquí deberían empezar las joyas, el reloj y las acciones en bolsa del jugador"},
        {a.q + 223, "", a.q + 223, "aquí deberían terminar las acciones en bolsa del jugador (la línea está vacía)"},
    };
    for (const auto& r : rows) {
        auto lines = Lines(SampleGame(18));
        lines[static_cast<std::size_t>(r.line - 1)] = r.text;
        const SaveRefusal refusal = Refused(lines);
        EXPECT_EQ(refusal.line, r.refusedAt) << "line " << r.line << " «" << r.text.substr(0, 20) << "»";
        EXPECT_NE(refusal.reason.find(r.reason), std::string::npos) << refusal.reason;
    }
}

// A line that holds no number, told after what it holds: a count
// («el número de hijos») as no valid figure, goals or points («los puntos
// de un equipo») as not valid.
const char* const kNoNumber[] = {" no es un número", " no es una cifra válida", " no son válidos"};

// Every line held as text that the game reads as a number, some of them
// taking a word of the game's too: the lines of a file of N clubs.
std::vector<int> NumberLines(int clubs)
{
    const Anchors a(clubs);
    std::vector<int> out;
    auto add = [&](int first, int last, int step = 1) {
        for (int k = first; k <= last; k += step) out.push_back(k);
    };
    add(633, 633);                                 // national team strength
    add(636, 634 + 2 * clubs, 2);                  // strengths in season order
    add(a.p + 4, a.p + 4);                         // age
    add(a.p + 7, a.p + 7);                         // strength
    add(a.p + 17, a.p + 17);                       // next national opponent's strength («-» too)
    add(a.p + 18, a.p + 18);                       // qualification points
    add(a.p + 39, a.p + 62);                       // score, its parts, trophies
    add(a.p + 67, a.p + 87);                       // games, goals, season, ratings
    add(a.p + 89, a.p + 137, 4);                   // scorer goals
    add(a.p + 90, a.p + 138, 4);
    add(a.p + 143, a.p + 143);                     // next match: own strength («-» too),
    add(a.p + 147, a.p + 148);                     // matchday («libre» too), opponent's strength
    add(a.p + 154, a.p + 154);                     // Champions-league points
    add(a.p + 170, a.p + 168 + 5 * clubs, 5);      // table points
    add(a.p + 171, a.p + 168 + 5 * clubs, 5);
    add(a.p + 173, a.p + 168 + 5 * clubs, 5);      // strengths in strength order
    add(a.q + 2, a.q + 90, 2);                     // cup strengths
    add(a.q + 102, a.q + 114, 2);                  // trained skills
    add(a.q + 124, a.q + 126);                     // condition, bonus and training points
    add(a.q + 128, a.q + 140);                     // skills, points allotted and free
    add(a.q + 142, a.q + 142);                     // the match header's matchday
    add(a.q + 146, a.q + 147);                     // and its strengths («-» too)
    add(a.q + 151, a.q + 151);                     // own goals
    add(a.q + 169, a.q + 172);                     // money
    add(a.q + 174, a.q + 175);                     // age, children
    add(a.q + 177, a.q + 177);                     // yellow cards
    add(a.q + 179, a.q + 179);                     // weeks out
    add(a.q + 205, a.q + 221);                     // shares
    return out;
}

TEST(SavedGameReading, TextLinesReadAsNumbersHoldNumbers)
{
    const std::string digits25(25, '9');
    for (const int clubs : {10, 18}) {
        const auto good = Lines(SampleGame(clubs));
        const auto lines = NumberLines(clubs);
        EXPECT_EQ(lines.size(), clubs == 18 ? 249u : 217u);
        for (const int line : lines) {
            for (const std::string& text : {std::string("nan"), std::string("inf"), std::string("1e308"), digits25,
                                            std::string("x")}) {
                SCOPED_TRACE(std::to_string(clubs) + " clubs, line " + std::to_string(line) + " «" + text + "»");
                auto changed = good;
                changed[static_cast<std::size_t>(line - 1)] = text;
                auto result = quindaro::ParseSavedGameLines(changed);
                // a line that may hold a word takes only the game's own words, never these
                ASSERT_TRUE(std::holds_alternative<SaveRefusal>(result));
                EXPECT_EQ(std::get<SaveRefusal>(result).line, line);
                // told as no number (a count as no valid figure), the words
                // the game writes there or not
                const std::string& reason = std::get<SaveRefusal>(result).reason;
                const std::string cited = " (dice «" + text.substr(0, 24);
                EXPECT_TRUE(std::any_of(std::begin(kNoNumber), std::end(kNoNumber),
                                        [&](const char* told) { return reason.find(told + cited) != std::string::npos; }))
                    << reason;
            }
        }
    }
}

TEST(SavedGameReading, NumbersHeldAsTextStayWithinWhatPlayWrites)
{
    const Anchors a(18);
    struct Row {
        int line;
        std::string text;
        const char* refused;  // part of the reason; nullptr when taken
    } rows[] = {
        {a.p + 4, "17", nullptr},  {a.p + 4, "39", nullptr},  {a.p + 4, "16", "entre 17 y 39"},
        {a.q + 174, "40", "entre 17 y 39"},  {a.p + 4, "19.5", "la edad del jugador no puede tener decimales"},
        {a.p + 67, "32767", nullptr}, {a.p + 67, "-1", "los partidos o los goles de una competición en las estadísticas no son válidos"},  {a.p + 170, "32768", "los puntos de un equipo en la clasificación no son válidos"},
        {a.p + 170, "12", nullptr}, {a.p + 170, "13", "tras la jornada 3, ningún equipo puede tener más de nueve puntos"},
        {a.q + 126, "-0", nullptr},   {a.q + 135, "1,5", "los puntos asignados a una habilidad no pueden tener decimales"},
        {a.p + 84, "-32768", nullptr}, {a.p + 87, "-32769", "la popularidad entre la afición, el entrenador, el seleccionador o la prensa no es válida"},
        {636, "32768", "la fuerza de un equipo de la liga no es válida"}, {a.q + 2, "-5", nullptr},  {a.q + 140, "-2", nullptr},
        {a.p + 39, "-2147483648", nullptr}, {a.p + 39, "2147483648", "la puntuación de la carrera no es válida"},
        {a.p + 42, "100000000", nullptr}, {a.p + 42, "100000001", "una parte de la puntuación de la carrera no es válida"},
        {a.q + 128, "998.5", nullptr}, {a.q + 128, "1000", "una habilidad del jugador no es válida"},
        {a.q + 134, "5994", nullptr}, {a.q + 134, "5995", "el total de las habilidades del jugador no es válido"},
        {a.p + 17, "-", nullptr},     {a.p + 17, "", nullptr},  {a.p + 147, "frei", nullptr},
        {a.p + 148, "12x", "no es un número"}, {a.q + 147, "40000", "la fuerza del rival en el partido no es válida"},
        {a.p + 143, " - 5", "no es un número"}, {a.p + 143, ".5e9", "no es un número"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("line " + std::to_string(r.line) + " «" + r.text + "»");
        auto lines = Lines(SampleGame(18));
        lines[static_cast<std::size_t>(r.line - 1)] = r.text;
        auto result = quindaro::ParseSavedGameLines(lines);
        if (!r.refused) {
            ASSERT_TRUE(std::holds_alternative<SavedGame>(result)) << std::get<SaveRefusal>(result).reason;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<SaveRefusal>(result));
        EXPECT_EQ(std::get<SaveRefusal>(result).line, r.line);
        EXPECT_NE(std::get<SaveRefusal>(result).reason.find(r.refused), std::string::npos)
            << std::get<SaveRefusal>(result).reason;
    }
}

TEST(SavedGameReading, AFileOfTheWrongLengthIsRefused)
{
    const auto full = Lines(SampleGame(18));
    for (std::size_t keep : {0ul, 1ul, 300ul, 631ul, 632ul, 1127ul, 1129ul, 1151ul}) {
        auto cut = full;
        cut.resize(keep);
        EXPECT_FALSE(std::holds_alternative<SavedGame>(quindaro::ParseSavedGameLines(cut))) << keep;
    }
    auto longer = full;
    longer.push_back("");
    const SaveRefusal refusal = Refused(longer);
    EXPECT_NE(refusal.reason.find("1153 líneas"), std::string::npos) << refusal.reason;

    // a generation-1 file whose last line is a marker is no file at all
    auto first = full;
    first.resize(1128);
    EXPECT_EQ(Refused(first).line, 1128);
}

TEST(SavedGameReading, TooLargeIsNotRead)
{
    std::string bytes = quindaro::EncodeSavedGame(SampleGame(18));
    bytes += std::string(quindaro::kMaxSavedGameBytes, ' ');
    auto result = quindaro::DecodeSavedGame(bytes);
    ASSERT_TRUE(std::holds_alternative<SaveRefusal>(result));
    EXPECT_EQ(std::get<SaveRefusal>(result).line, 0);
}

}  // namespace
