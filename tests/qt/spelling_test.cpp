// Every word a player reads, looked up in hunspell's Spanish dictionary:
// the captions on every screen the layout walk reaches, every sentence
// table the game draws from, and, for the rare messages neither shows, the
// prose written in the source.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chance/chance_fixture.h"
#include "frame/message_box.h"
#include "life/news_page_screen.h"
#include "life/private_life_screen.h"
#include "match/between_periods_screen.h"
#include "match/full_time_fixture.h"
#include "qt/host_probe.h"
#include "qt/layout_walk.h"
#include "qt/spain_words.h"
#include "qt/spelling.h"
#include "savegame/career_rig.h"
#include "savegame/old_words.h"
#include "season/national_tournament_screen.h"
#include "state/cups.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "support/data_names.h"
#include "support/game_rig.h"
#include "support/name_grammar.h"
#include "support/shown_texts.h"
#include "support/source_files.h"
#include "support/source_paths.h"
#include "week/week_rig.h"
#include "week/weekly_cycle.h"
#include "life/health_countdown.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"

namespace {

using layout_walk::Walk;
using testing_support::GameSources;

bool TitleWithStop(const std::string& text);

// Every text on the shown screens, at its screen and control; the first look
// that showed a control's text names the state. No text shows a run of
// blanks.
class Tour : public layout_walk::TourCheck {
public:
    Tour() = default;
    // The spelling alone on a walk of its own.
    explicit Tour(Walk& walk)
    {
        walk.checkLayout = false;
        walk.checks.push_back(this);
    }
    void look(const std::vector<layout_walk::Shown>& shown, const std::string& where) override
    {
        for (const auto& s : shown) {
            const std::string& text = s.text;
            if (text.empty()) continue;
            const std::string& control = s.name;
            const auto [look, fresh] = firstLook_.try_emplace(control + "\n" + text, where);
            // A text seen again at its control adds nothing: it keeps its first look.
            if (fresh) check.addWhole(text, control + " [" + look->second + "]");
            // Words are parted by one blank, as a paper prints them.
            if (fresh) {
                EXPECT_EQ(text.find("  "), std::string::npos)
                    << "a run of blanks at " << control << " [" << where << "]: «" << text << "»";
            }
            // The chance's situation is its heading.
            if (fresh && control == "action.was") {
                EXPECT_FALSE(TitleWithStop(text))
                    << "a heading with a stop at " << control << " [" << where << "]: «" << text << "»";
            }
        }
    }
    void expectClean() override;
    spelling::Check check;

private:
    std::map<std::string, std::string> firstLook_;  // by control and text
};

// The name the walks give their player.
constexpr const char* kPlayerName = "Nico";

// Where the texts come from: the screens, filled from the data files too,
// or the game's own tables and source, which hold no name of them.
enum class Names { FromDataFiles, None };

// Whether a colon stands between two digits, blanks aside: «2 : 1».
bool HasColonScore(const std::string& text)
{
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(':'); at != std::string::npos; at = text.find(':', at + 1)) {
        const std::size_t before = text.find_last_not_of(' ', at == 0 ? std::string::npos : at - 1);
        const std::size_t after = text.find_first_not_of(' ', at + 1);
        if (at > 0 && before != std::string::npos && after != std::string::npos && digit(text[before]) && digit(text[after])) {
            return true;
        }
    }
    return false;
}

// A training bonus is written one way: «(Bonificación de entrenamiento +1)».
bool BonusOtherwise(const std::string& text)
{
    const std::string form = "(Bonificación de entrenamiento +";
    if (text.find("onificación de entrenamiento") == std::string::npos) return false;
    const std::size_t at = text.find(form);
    const std::size_t digit = at + form.size();
    return at == std::string::npos || digit + 1 >= text.size() ||
           !std::isdigit(static_cast<unsigned char>(text[digit])) || text[digit + 1] != ')';
}

// The clubs and nations in the texts shown: their articles contracted,
// a name with its own article whole, the conjunction before each the
// join helper's (support/name_grammar.h).
void ExpectNamesJoined(const std::map<std::string, std::set<std::string>>& texts)
{
    static const auto data = testing_support::DataFileNames();
    std::set<std::string> names = data.clubs;
    names.insert(data.nations.begin(), data.nations.end());
    std::set<std::string> held;
    for (const auto& name : names) {
        if (name.starts_with("El ")) held.insert(name);
    }
    std::string faults;
    for (const auto& [text, places] : texts) {
        for (const auto& fault : {name_grammar::ArticleFault(text, held), name_grammar::JoinFault(text, names)}) {
            if (!fault.empty()) faults += "  " + fault + " at " + *places.begin() + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << "names joined by hand:\n" << faults;
    // A score is written «2-1», never «2 : 1».
    for (const auto& [text, places] : texts) {
        EXPECT_FALSE(HasColonScore(text)) << "a score with a colon at " << *places.begin() << ": «" << text << "»";
    }
}

void ExpectKnown(spelling::Check& check, Names names)
{
    check.allow(kPlayerName);
    spelling::AllowGameWords(check);
    if (names == Names::FromDataFiles) spelling::AllowDataFileNames(check, testing_support::AssetsDir());
    std::string error;
    const std::string report = check.report(error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_TRUE(report.empty()) << report;
    // Spain's words, and one word for each thing.
    const auto texts = check.shownTexts();
    const std::string variety =
        spain_words::Report(spain_words::Variety(), texts, "words of another variety or calques, with Spain's word");
    EXPECT_TRUE(variety.empty()) << variety;
    const std::string terms =
        spain_words::Report(spain_words::Glossary(), texts, "words the game's glossary rules out, with its term");
    EXPECT_TRUE(terms.empty()) << terms;
    const std::string competitions = spain_words::CompetitionReport(texts);
    EXPECT_TRUE(competitions.empty()) << competitions;
    if (names == Names::FromDataFiles) ExpectNamesJoined(check.texts());
    for (const auto& [text, places] : check.texts()) {
        EXPECT_FALSE(BonusOtherwise(text)) << *places.begin() << ": «" << text << "»";
        for (const auto& place : places) {
            if (place.starts_with("Form17.Label1 ")) {
                EXPECT_FALSE(TitleWithStop(text)) << place << ": «" << text << "»";
            }
        }
    }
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

TEST(SpellingLiterals, EveryWordOutsideCommentsAndIncludes)
{
    const std::string source =
        "#include \"frame/vista previa.h\"\n"          // 1
        "// \"una nota\" en un comentario\n"           // 2
        "/* \"otra nota\"\n"                           // 3
        "   en un bloque */ auto a = \"Tiro libre\";\n"  // 4
        "char q = '\"'; auto b = \"Sin Acsiones\";\n"  // 5
        "auto c = \"SOLO MAYUSCULAS\", d = \"uno\", e = \"12 %\";\n"  // 6
        "auto f = \"Dijo \\\"hola amigo\\\"\\n\";\n"   // 7
        "auto g = R\"(crudo y\n"                       // 8
        "largo)\"; int n = 1'000; auto h = \"¿Qué \"\n"  // 9
        "  /* unido */ \"tal?\", x + \"aparte\";\n"          // 10
        "auto i = \"¡\" + club.name() + \" y \" + f(a, b[1]) + \"ganó!\" + n;\n"  // 11
        "auto j = a ? \"uno\" : \"dos\"; k(\"tres\", \"cuatro\");\n";  // 12
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "Tiro libre"}, {5, "Sin Acsiones"}, {6, "SOLO MAYUSCULAS"}, {6, "uno"},
        {7, "Dijo \"hola amigo\" "}, {8, "crudo y largo"}, {9, "¿Qué tal?"}, {10, "aparte"},
        {11, "¡  y  ganó!"}, {12, "uno"}, {12, "dos"}, {12, "tres"}, {12, "cuatro"}};
    const auto read = spelling::ReadSource(source);
    std::vector<std::pair<int, std::string>> found;
    for (const auto& l : read.literals) found.emplace_back(l.line, l.text);
    EXPECT_EQ(found, expected);
    for (const char* name : {"auto", "a", "q", "x", "n", "h"}) EXPECT_TRUE(read.names.count(name)) << name;
    for (const char* word : {"Tiro", "nota", "en", "bloque", "previa", "unido", "000"}) {
        EXPECT_FALSE(read.names.count(word)) << word;
    }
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
    auto& box = *g.messageBox;
    box.Label1.setCaption("Clara vicotria");
    box.Label2.setCaption("Un golazzzo");
    box.Label2.hide();
    box.show();
    walk.look(*drawn, "the planted box");

    spelling::AllowGameWords(tour.check);
    spelling::AllowDataFileNames(tour.check, testing_support::AssetsDir());
    std::string error;
    const std::string report = tour.check.report(error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_NE(report.find("\"vicotria\" at Form17.Label1 [the planted box]"), std::string::npos) << report;
    EXPECT_EQ(report.find("golazzzo"), std::string::npos) << report;
    EXPECT_EQ(report.find("\"Clara\""), std::string::npos) << report;
}

// Club and player names from the data files, and the goal shout, are words
// of the game; a name's words are so only where the whole name stands; a
// German word is not, wherever it stands; a question or an exclamation
// opens with its mark.
TEST(SpellingCheck, KnowsTheGamesNamesAndNoGermanAndWantsOpeningMarks)
{
    spelling::Check check;
    spelling::AllowGameWords(check);
    spelling::AllowDataFileNames(check, testing_support::AssetsDir());
    check.add("Kingsmoor City contra Ashbridge United", "a headline");
    check.add("Gol de Danny Ashcombe: ¡GOOOOOL!", "a chance");
    check.add("Sportivo Cerro Alto, 3.º", "the table");
    check.add("Próximo partido: frei", "the season box");
    check.add("TOOOR", "a chance");
    check.add("Sport Mundial", "a paper");
    check.add("Kingsmoor City United", "a club");
    check.add("Kingsmoor Cityx", "a name run into a word");
    check.add("Sin Acsiones", "a title");
    check.addWhole("¡¡GOOOL!! ¿Qué tal? Bien, ¿y tú?", "a shout");
    check.addWhole("Qué tal?", "a question");
    check.addWhole("Usted debería entrenar!", "the box");
    std::string error;
    const auto bad = check.unknown(error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> words;
    for (const auto& [w, places] : bad) words.push_back(w);
    EXPECT_EQ(words, (std::vector<std::string>{"Acsiones", "Cityx", "Kingsmoor", "Sport", "TOOOR", "United", "frei",
                                               "¡", "¿"}));
    EXPECT_EQ(bad.at("¿"), (std::set<std::string>{"a question «Qué tal?»"}));
    EXPECT_EQ(bad.at("¡"), (std::set<std::string>{"the box «Usted debería entrenar!»"}));
}

// The style sheet's tables are what the checks read: every table is there
// and every rule has a form.
TEST(SpainWords, TheStyleSheetsTablesRead)
{
    const auto& sheet = spain_words::StyleSheet();
    ASSERT_EQ(sheet.error, "");
    EXPECT_GT(sheet.variety.size(), 50u);
    EXPECT_GT(sheet.glossary.size(), 10u);
    EXPECT_FALSE(sheet.competitions.empty());

    // A table is known by its heading row; a row of the wrong width is named.
    const auto read = spain_words::ReadSheet(
        "Text.\n\n| Not said in Spain | Spain says |\n|---|---|\n| `carro`, `carr*`, `!carrera` | coche |\n"
        "| `auto` |\n\n| Thing | Term | Not |\n|---|---|---|\n| a match's break | descanso | `medio tiempo` |\n"
        "| a score | «2-1» | |\n");
    EXPECT_EQ(read.variety.size(), 1u);
    ASSERT_EQ(read.glossary.size(), 1u);
    EXPECT_EQ(read.glossary[0].forms, std::vector<std::string>{"medio tiempo"});
    EXPECT_EQ(read.glossary[0].say, "descanso");
    EXPECT_NE(read.error.find("a row of 1 cells under 2: | `auto` |"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("no table of names of competitions"), std::string::npos) << read.error;
}

// The variety table and the glossary read whole words in any case, a stem
// with every ending but the words it excepts, a phrase as its words in a
// row, and a name in its own case; a failure names the place and the word
// to say.
TEST(SpainWords, FindWholeWordsStemsAndPhrasesAndNameThePlaceAndSpainsWord)
{
    const struct {
        const char* text;
        std::vector<std::string> variety, glossary;
    } cases[] = {
        {"Carro familiar (Precio: 20.000)", {"carro"}, {}},
        {"Tu pareja está ENOJADA.", {"enoj*"}, {}},
        {"Anotó dos goles con un gran desempeño", {"anot*", "desempeño"}, {}},
        {"Juegas fútbol con tu hijo", {"jueg* fútbol"}, {}},
        {"Juegas al fútbol con tu hijo", {}, {}},
        {"Viajas a USA", {"USA"}, {}},
        {"Usa tu instinto de gol y marca.", {}, {}},
        {"La carrocería, el autogol y el zumo", {}, {}},
        {"Estacionas el coche en la estación", {"estacion*"}, {}},
        {"La estación de esquí, las estaciones", {}, {}},
        {"Te gusta el jaleo de la aventura", {}, {}},
        {"Hermosa chilena", {"hermos*"}, {}},
        {"Sr. Ortiz, usted juega", {"Sr"}, {}},
        {"El entrenador nacional te suspende", {}, {"entrenador nacional", "suspend*"}},
        {"Ha sido reemplazado", {}, {"reemplaz*"}},
        {"Tabla", {}, {"^tabla"}},
        {"Condición", {}, {"^condición"}},
        {"Condición física: 80", {}, {"condición física"}},
        {"Estado físico: 80", {}, {}},
        {"Pierdes forma física", {}, {"forma física"}},
        {"Tu salario sube; los salarios bajan", {}, {"salario*"}},
        {"Sueldo por semana", {}, {}},
        {"En el equipo nacional", {}, {"equipo nacional"}},
        {"Sin selección", {}, {}},
        {"Un equipo de mitad de tabla", {}, {}},
        {"La banca gana", {}, {}},
        {"El seleccionador te sanciona; consulta la clasificación", {}, {}},
        {"Partido de Copa", {}, {"Partido de Copa"}},
        {"Partido de copa; Copa Intertoto", {}, {}},
        {"Gol - Revista Deportiva", {}, {"revista deportiva"}},
        {"Diario Gol — Copa", {}, {}},
        {"Diario Gol — Europa; Diario Gol — Selección; el fútbol mundial", {}, {}},
        {"Fútbol Mundial", {}, {"Fútbol Mundial"}},
        {"Diario Continental", {}, {"Diario Continental"}},
        {"Fortuna", {}, {"^fortuna"}},
        {"Tu fortuna crece", {}, {"tu fortuna"}},
        {"El Fortuna Kranichsee; la fortuna te sonríe", {}, {}},
        {"Patrimonio", {}, {}},
        {"Tus posesiones valen mucho", {}, {"posesiones"}},
        {"Bienes", {}, {}},
    };
    auto forms = [](std::span<const spain_words::Rule> rules, const std::string& text) {
        std::vector<std::string> out;
        for (const auto& f : spain_words::Find(rules, text)) out.push_back(f.form);
        return out;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms(spain_words::Variety(), c.text), c.variety) << c.text;
        EXPECT_EQ(forms(spain_words::Glossary(), c.text), c.glossary) << c.text;
    }
    const std::string report =
        spain_words::Report(spain_words::Variety(), {{"Carro familiar", {"life.cpp:12", "Form5.Label1(3)"}}}, "x");
    EXPECT_NE(report.find("«carro» -> «coche» at Form5.Label1(3); life.cpp:12"), std::string::npos) << report;
    EXPECT_EQ(spain_words::Report(spain_words::Variety(), {{"Coche familiar", {"life.cpp:12"}}}, "x"), "");
}

// A verb of the variety table is found in every form a text may give it.
TEST(SpainWords, AVerbIsFoundInEveryForm)
{
    const struct {
        const char* verb;
        std::vector<const char*> forms;
    } verbs[] = {
        {"manejar", {"manejar", "manejas", "maneja", "manejamos", "manejan", "manejé", "manejó", "manejaste",
                     "manejando", "manejado", "manejarás", "manejaría", "maneje"}},
        {"enojar", {"enojas", "enojó", "enojada", "enojarse", "enojaron", "enojo"}},
        {"anotar", {"anotas", "anota", "anotó", "anotaron", "anotado", "anotará", "anotaste", "anotador"}},
        {"platicar", {"platicas", "platicó", "platiquen", "plática"}},
        {"rentar", {"rentar", "rentaste", "rentó", "rentado", "rentarás"}},
        {"estacionar", {"estacionas", "estacionó", "estacionamiento", "estacionado"}},
        {"reportar", {"reporta", "reportó", "reporte", "reportes", "reportando"}},
        {"lastimar", {"lastimas", "lastimó", "lastimado", "lastimarse"}},
        {"jugar fútbol", {"jugar fútbol", "juegas fútbol", "jugó fútbol", "jugando fútbol", "jugaron fútbol"}},
    };
    for (const auto& v : verbs) {
        for (const char* form : v.forms) {
            EXPECT_FALSE(spain_words::Find(spain_words::Variety(), std::string("Hoy ") + form + " mucho").empty())
                << v.verb << ": " << form;
        }
    }
}

// Competitions are written as the sheet writes them; the pending pieces
// stay out of the checks and each still stands in the source.
TEST(SpainWords, CompetitionsTakeTheirCapitalsAndPendingPiecesStand)
{
    EXPECT_EQ(spain_words::MisspeltCompetitions("Desciendes a segunda división y a la Segunda división"),
              (std::vector<std::string>{"segunda división", "Segunda división"}));
    EXPECT_TRUE(spain_words::MisspeltCompetitions("Juegas en Segunda División y en la Liga de Campeones").empty());
    for (const std::string& piece : spain_words::StyleSheet().pending) {
        EXPECT_NE(spain_words::WithoutPending("«" + piece + "»"), "«" + piece + "»");
        bool stands = false;
        for (const auto& [file, text] : GameSources()) stands = stands || text.find(piece) != std::string::npos;
        EXPECT_TRUE(stands) << "«" << piece << "» is in the style sheet's pending texts and no longer in the source";
    }
}

// Spain's word and the glossary's term are never ruled out themselves.
TEST(SpainWords, TheWordsToSayAreNotRuledOut)
{
    for (const auto rules : {spain_words::Variety(), spain_words::Glossary()}) {
        for (const auto& rule : rules) {
            for (const auto table : {spain_words::Variety(), spain_words::Glossary()}) {
                EXPECT_TRUE(spain_words::Find(table, rule.say).empty()) << rule.say;
            }
        }
    }
}

// Draws the rig's game; every box that comes up is looked at.
std::unique_ptr<platform::qt::QtHost> DrawWithBoxes(Walk& walk, testing_support::GameRig& rig, const std::string& where)
{
    auto drawn = walk.draw(rig.g().stage());
    auto answer = rig.platform.host.defaultResponder;
    rig.platform.host.defaultResponder = [&walk, host = drawn.get(), where, answer](platform::Form& box) {
        walk.look(*host, where + ", a box");
        answer(box);
    };
    return drawn;
}

// The weeks of a red card and of a two weeks' suspension on the news page,
// an injury of one week, and the verdicts on one point in their boxes.
TEST(SpellingTourOf, CountsAtOne)
{
    Walk walk;
    Tour tour(walk);
    {
        week_testing::Career t(6, 2);
        auto drawn = DrawWithBoxes(walk, t.rig, "the weeks");
        // The player out as a red card, a foul seen on TV or an injury leave him.
        auto out = [&t](const char* status, const char* health, int weeks) {
            testing_support::SetLineUp(t.g, status);
            t.g.career.life->health = quindaro::HealthOfWord(health).value();
            t.g.career.life->weeksOut = static_cast<std::int16_t>(weeks);
            t.g.career.cycle->weeksOut = static_cast<std::int16_t>(weeks);
        };
        t.playWeek();
        t.finishWeek();
        t.playWeek();
        out("recién sancionado", "sancionado", 1);
        t.finishWeek();
        walk.look(*drawn, "a red card's week");
        out("sancionado", "sancionado", 2);
        t.playWeek();
        t.finishWeek();
        walk.look(*drawn, "a suspension's first week");
        t.playWeek();
        t.finishWeek();
        walk.look(*drawn, "a suspension's last week");
        t.playWeek();
        out("recién lesionado", "lesionado", 1);
        t.finishWeek();
        walk.look(*drawn, "an injury of a week");
        t.g.career.nationalTeam->qualifierPoints = 1;
        quindaro::JudgeNationalQualification(t.g.rules());
    }
    {
        week_testing::Career t(6, 2);
        auto drawn = DrawWithBoxes(walk, t.rig, "the Champions league group");
        t.g.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        t.g.career.runs->championsPoints = 1;
        t.g.career.cups->europeanTies = 2;
        t.g.career.week->kind = quindaro::MatchKind::EuropeanCup;
        t.g.career.cups->europeanRound = 3;
        testing_support::SetRound(t.g, 3);
        testing_support::SetScore(t.g, 0, 1);
        quindaro::ReportEuropeanMatch(t.g.rules());
        ASSERT_EQ(t.rig.messages.size(), 1u);
    }
    {
        match_testing::TournamentEnding t;
        auto drawn = DrawWithBoxes(walk, t.rig, "the tournament's first round");
        t.nationalTournament();
        t.atMatch(*t.g.nationalTournamentScreen, 3, 3);
        testing_support::Kept(t.g.career, *t.g.nationalTournamentScreen).points = 0;
        t.playLastMinute("1", "1");
        ASSERT_EQ(t.rig.messages.size(), 1u);
    }
    tour.expectClean();
}

// The boxes whose texts are joined from pieces: a substitution by the fans'
// mood, saving, loading and a refused file.
TEST(SpellingTourOf, JoinedMessageBoxes)
{
    Walk walk;
    Tour tour(walk);
    for (const char* fans : {"0", "3", "10"}) {
        chance_testing::Chance t;
        auto drawn = DrawWithBoxes(walk, t.rig, std::string("a substitution, fans ") + fans);
        t.g.career.profile->name = kPlayerName;
        t.g.career.record->fans = static_cast<int>(platform::val(fans));
        t.open(2);
        t.g.career.match->chances = 6;
        t.next(0.9);
        ASSERT_EQ(t.rig.messages.size(), 1u) << fans;
    }
    savegame_test::CareerRig rig;
    rig.begin(0, kPlayerName);
    auto drawn = DrawWithBoxes(walk, rig, "saving and loading");
    const auto file = rig.dir() / "partida.kvq";
    rig.save(file);
    rig.load(file);
    savegame_test::WriteBytes(rig.dir() / "corta.kvq", "KWP\r\n");
    rig.load(rig.dir() / "corta.kvq");
    ASSERT_EQ(rig.messages.size(), 3u);
    ExpectKnown(tour.check, Names::FromDataFiles);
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
    ExpectKnown(check, Names::None);
    // QUINDARO_TEXT_DUMP=file: the tables too, beside the tours' texts.
    if (const char* file = std::getenv("QUINDARO_TEXT_DUMP")) {
        std::ofstream out(std::string(file) + ".tables");
        for (const auto& shown : shown_texts::All()) out << shown.where << " | " << shown.text << '\n';
    }
}

// A box's title or a heading ends without a stop («Fin del juego»), in the
// sentence tables and wherever the tours saw a message box's title.
bool TitleWithStop(const std::string& text) { return text.ends_with('.') && !text.ends_with("..."); }

TEST(FixedForms, ScoresAndBonusesAreWrittenOneWay)
{
    EXPECT_TRUE(HasColonScore("Gana 2 : 1"));
    EXPECT_TRUE(HasColonScore("2:1"));
    EXPECT_FALSE(HasColonScore("Gana 2-1"));
    EXPECT_FALSE(HasColonScore("Puntos: 7"));
    EXPECT_FALSE(HasColonScore(": 1"));
    EXPECT_FALSE(BonusOtherwise("Te motivan. (Bonificación de entrenamiento +2)"));
    EXPECT_FALSE(BonusOtherwise("Bonificaciones"));
    EXPECT_TRUE(BonusOtherwise("Te motivan. Bonificación de entrenamiento: +2."));
    EXPECT_TRUE(BonusOtherwise("Te motivan. (Bonificación de entrenamiento +)"));
}

TEST(Headings, TitlesEndWithoutStop)
{
    EXPECT_TRUE(TitleWithStop("Fin del juego."));
    EXPECT_FALSE(TitleWithStop("Fin del juego"));
    EXPECT_FALSE(TitleWithStop("Un momento..."));
    for (const auto& shown : shown_texts::All()) {
        std::string where = shown.where;
        for (char& c : where) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (where.find("title") != std::string::npos) {
            EXPECT_FALSE(TitleWithStop(shown.text)) << shown.where;
        }
    }
}

// Literals that are no prose: what the game writes to its files or reads
// from older ones and never shows, and the fonts it names.
constexpr const char* kNoProse[] = {
    "neue Version",      // the saved game's marker line
    "kvq",               // its extension
    "Champions league",  // an older save's name of the European cup, read as "Liga de Campeones"
    "Spielstärken",      // an older save's heading of the season store, read as "Equipo"
    "frei",              // an older save's free matchday, read as "libre"
    "Espana",            // an older save's Spain, read as "España"
    "List",              // a list's property, as an index error names it
    "Iron", "Isle", "Ivy",  // English openings a name's «y» is chosen by
    "Arial", "Verdana", "Liberation Sans", "DejaVu Sans",
    "offscreen", "minimal",  // Qt's platforms without a screen
};

// An older save's wording, which a load shows in today's words (a long one
// is written in pieces; a piece today's words share is still prose), or a
// literal of the list above.
bool NoProse(const std::string& literal)
{
    const auto old = quindaro::OldSavedWords();
    auto oldWording = [&](const quindaro::OldWords& w) {
        const bool piece = literal.size() >= 20 && w.old.find(literal) != std::string_view::npos &&
                           w.now.find(literal) == std::string_view::npos;
        return w.old == literal || piece;
    };
    return std::find(std::begin(kNoProse), std::end(kNoProse), literal) != std::end(kNoProse) ||
           std::any_of(old.begin(), old.end(), oldWording);
}

// A literal's words, without what is no prose: a style sheet, a name the
// code gives a screen, a control or a field ("Label1", "erg", "Tor"),
// printf placeholders, file names and paths, and code names (a capital
// after a small letter: kSkillCaptions; an underscore: qtbase_es).
std::string ProseOf(const std::string& literal, const std::set<std::string>& codeNames)
{
    if (literal.find('{') != std::string::npos || codeNames.count(literal) || NoProse(literal)) return "";
    std::string out;
    std::istringstream chunks(literal);
    std::string chunk;
    while (chunks >> chunk) {
        bool file = chunk.find('/') != std::string::npos || chunk.find('\\') != std::string::npos ||
                    chunk.find('_') != std::string::npos;
        for (std::size_t i = 0; !file && i + 1 < chunk.size(); ++i) {
            file = chunk[i] == '.' && std::isalpha(static_cast<unsigned char>(chunk[i + 1]));
        }
        for (std::size_t i = 1; !file && i < chunk.size(); ++i) {
            file = std::isupper(static_cast<unsigned char>(chunk[i])) &&
                   std::islower(static_cast<unsigned char>(chunk[i - 1]));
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
        {"Sin Acsiones", "Sin Acsiones "},
        {"Acsiones", "Acsiones "},
        {"Label1", ""},
        {"erg", ""},
        {"qtbase_es", ""},
        {"Liberation Sans", ""},
        {"QLabel { border: 1px solid }", ""},
        {"neue Version", ""},
        {"Mal entrenamiento amigo.", ""},  // an older save's wording
        {"Mal entrenamiento, amigo.", ""},
        {"Mal entrenamiento, chaval.", "Mal entrenamiento, chaval. "},
        {"Ganaste %d partidos de %s", "Ganaste   partidos de   "},
        {"Guarde en partida.kvq o en /tmp/x", "Guarde en o en "},
        {"«" "x" ".tmp» ocupa el lugar", "ocupa el lugar "},
        {"Fin. Sigue el juego", "Fin. Sigue el juego "},
        {"half_time.cpp kComingOn", ""},
        {"fila kPairs[1] de la tabla", "fila de la tabla "},
    };
    const std::set<std::string> codeNames = {"Label1", "erg"};
    for (const auto& c : cases) EXPECT_EQ(ProseOf(c.literal, codeNames), c.prose) << c.literal;
}

// The source files' prose literals, each whole, with its place, read with
// the files' code names.
std::vector<std::pair<std::string, std::string>> ProseLiterals(const std::map<std::string, std::string>& sources)
{
    std::map<std::string, spelling::SourceText> read;
    std::set<std::string> codeNames;
    for (const auto& [file, text] : sources) {
        const auto& source = read[file] = spelling::ReadSource(text);
        codeNames.insert(source.names.begin(), source.names.end());
        // A screen's layout name, given to its Form, and a control's, given
        // to the control beside its English member name, are no prose either.
        for (const std::string mark : {"Form(g.stage(), \"", "CareerChoice(g.stage(), \"", "FramedScreen(g, \"", "TournamentScreen(g, \"",
                                       "(*this, \""}) {
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
                const std::size_t from = at + mark.size();
                codeNames.insert(text.substr(from, text.find('"', from) - from));
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [file, source] : read) {
        // The build's own refusals (#error) speak to the developer, not the player.
        std::vector<std::string> lines;
        std::istringstream text(sources.at(file));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        for (const auto& literal : source.literals) {
            const auto at = static_cast<std::size_t>(literal.line) - 1;
            if (at < lines.size() && lines[at].starts_with("#error")) continue;
            out.emplace_back(file + ":" + std::to_string(literal.line), ProseOf(literal.text, codeNames));
        }
    }
    return out;
}

spelling::Check SourceCheck(const std::map<std::string, std::string>& sources)
{
    spelling::Check check;
    for (const auto& [place, prose] : ProseLiterals(sources)) check.addWhole(prose, place);
    return check;
}

// What the scan of the source must see: a box's dropped "¡", a title whose
// words are all capitalised, a caption of one word, and a data file's word
// outside a name.
TEST(SpellingSource, SeesMarksCaptionsAndNamesWordsEverywhere)
{
    const std::map<std::string, std::string> sources = {
        {"box.cpp", "void Box(Game& g) { ShowMessage(g, \"Puedes seguir en tu equipo!\", \"Sin Acsiones\", 7); }\n"},
        {"wall.cpp", "void Wall::design() { label(Label21, \"Intentoss\"); Label21.setCaption(\"Label21\"); }\n"},
        {"paper.cpp", "void Paper(Game& g) { g.newsPage->Label2.setCaption(\"Sport Mundial\"); }\n"},
    };
    auto check = SourceCheck(sources);
    spelling::AllowGameWords(check);
    std::string error;
    const auto bad = check.unknown(error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> words;
    for (const auto& [w, places] : bad) words.push_back(w);
    EXPECT_EQ(words, (std::vector<std::string>{"Acsiones", "Intentoss", "Sport", "¡"}));
    EXPECT_EQ(bad.at("¡"), (std::set<std::string>{"box.cpp:1 «Puedes seguir en tu equipo! »"}));
}

TEST(SpellingSource, ProseLiteralsInTheGame)
{
    auto check = SourceCheck(GameSources());
    ExpectKnown(check, Names::None);
}

// The game quotes with «…»: no text it shows holds a straight quote.
TEST(SpellingSource, QuotesAreAngleMarks)
{
    auto texts = ProseLiterals(GameSources());
    for (const auto& shown : shown_texts::All()) texts.emplace_back(shown.where, shown.text);
    for (const auto& [where, text] : texts) EXPECT_EQ(text.find('"'), std::string::npos) << where << ": " << text;
}

void Tour::expectClean() { ExpectKnown(check, Names::FromDataFiles); }

}  // namespace

// The season tour (layout_walk_test.cpp) runs this check with the others.
std::unique_ptr<layout_walk::TourCheck> layout_walk::SpellingCheck() { return std::make_unique<Tour>(); }
