/*
 * Checks the Spanish wording helpers against tables of names and expected text. clubNamed puts an
 * article before a club name and joins it with «de» or «a». andBefore and orBefore pick the
 * conjunction by the next name's opening sound, and joinedAnd, joinedOr and listedAnd build
 * phrases with it. filledNames fills the braced holes of a line with names in order, and
 * NameKind::Country switches it to the rules for countries. Each row is checked with EXPECT_EQ and
 * traced by its input, so a failure names its row.
 */
#include "platform/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The leading words decide the article: «UD», «SD», «Real Sociedad» and the accented «Unión» take
// «la», which gives «de la» and «a la»; every other row, even «UDA» and a lone «Real», takes «el»,
// which fuses into «del» and «al».
TEST(ClubNames, TakeTheArticleOfTheirNoun)
{
    struct Row {
        std::string_view club;
        std::string_view plain, of, to;
    };
    const Row rows[] = {
        {"Real Almadrén", "el Real Almadrén", "del Real Almadrén", "al Real Almadrén"},
        {"UD Marisal", "la UD Marisal", "de la UD Marisal", "a la UD Marisal"},
        {"SD Villabrava", "la SD Villabrava", "de la SD Villabrava", "a la SD Villabrava"},
        {"Real Sociedad de Ondarra", "la Real Sociedad de Ondarra", "de la Real Sociedad de Ondarra",
         "a la Real Sociedad de Ondarra"},
        {"Unión Santa Rosita", "la Unión Santa Rosita", "de la Unión Santa Rosita", "a la Unión Santa Rosita"},
        // a foreign «Union» and everything else take the masculine
        {"Union Hochkirchen", "el Union Hochkirchen", "del Union Hochkirchen", "al Union Hochkirchen"},
        {"Kingsmoor City", "el Kingsmoor City", "del Kingsmoor City", "al Kingsmoor City"},
        {"UDA Norte", "el UDA Norte", "del UDA Norte", "al UDA Norte"},
        {"Real", "el Real", "del Real", "al Real"},
    };
    // SCOPED_TRACE adds the club to every failure inside the loop.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.club);
        EXPECT_EQ(clubNamed(r.club), r.plain);
        EXPECT_EQ(clubNamed(r.club, ClubCase::Of), r.of);
        EXPECT_EQ(clubNamed(r.club, ClubCase::To), r.to);
    }
    // capitalFirst changes only the first letter, so «la UD Marisal» reads «La UD Marisal».
    EXPECT_EQ(capitalFirst(clubNamed("UD Marisal")), "La UD Marisal");
    // An accented first letter and empty text come back unchanged.
    EXPECT_EQ(capitalFirst("ángel"), "ángel");  // only plain letters change
    EXPECT_EQ(capitalFirst(""), "");
}

// «y» turns to «e» before names such as «Italia», «Ítaca» and «Hinojosa», and «o» turns to «u»
// before names such as «Otago», «Óbidos» and «Holanda».
TEST(NameJoins, TakeTheConjunctionOfTheNextSound)
{
    struct Row {
        std::string_view next, andWord, orWord;
    };
    // The table also holds names spelt with those letters that keep the plain words, such as
    // «Hielo», «Iowa City» and «Hoshimura FC»; a lone «H» and empty text keep «y» and «o».
    const Row rows[] = {
        {"Italia", "e", "o"},        {"Irlanda", "e", "o"},   {"Ítaca", "e", "o"},
        {"Hinojosa", "e", "o"},      {"Hielo", "y", "o"},     {"Hiato", "y", "o"},
        {"Iowa City", "y", "o"},     {"Otago", "y", "u"},     {"Holanda", "y", "u"},
        {"Óbidos", "y", "u"},        {"Ohio", "y", "u"},      {"España", "y", "o"},
        {"Yugoslavia", "y", "o"},    {"Uruguay", "y", "o"},   {"H", "y", "o"},
        {"Hollowmere Rovers", "y", "o"}, {"Hickory Lane", "y", "o"}, {"Hoshimura FC", "y", "o"},
        {"Honduras", "y", "u"},      {"Oakhurst Rangers", "y", "u"},
        {"Ironhaven FC", "y", "o"},  {"Irán", "e", "o"},
        {"", "y", "o"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.next);
        EXPECT_EQ(andBefore(r.next), r.andWord);
        EXPECT_EQ(orBefore(r.next), r.orWord);
    }
    EXPECT_EQ(joinedAnd("Austria", "Italia"), "Austria e Italia");
    EXPECT_EQ(joinedAnd("Austria", "Suiza"), "Austria y Suiza");
    EXPECT_EQ(joinedOr("Holanda", "Otago"), "Holanda u Otago");
    EXPECT_EQ(joinedOr("Otago", "Holanda"), "Otago u Holanda");
    // listedAnd puts commas between the names and a conjunction before the last one, chosen by
    // that name: the list ending in «Iker» takes «e», the one ending in «Hugo» takes «y».
    const std::vector<std::string> none, one = {"Ana"}, three = {"Ana", "Luis", "Iker"}, four = {"Ana", "Iker", "Luis", "Hugo"};
    EXPECT_EQ(listedAnd(none), "");
    EXPECT_EQ(listedAnd(one), "Ana");
    EXPECT_EQ(listedAnd(three), "Ana, Luis e Iker");
    EXPECT_EQ(listedAnd(four), "Ana, Iker, Luis y Hugo");
}

// Holes take the names in order: «{el}», «{del}» and «{al}» add the club's article, «{}» sets the
// name as it stands, «{-}» writes a score with a bare dash («3 : 0» becomes «3-0»), and «{uno}» or
// «{una}» spell a count. A hole that opens the line starts with a capital.
TEST(FilledNames, ClubsTakeTheirArticleScoresTheirDash)
{
    struct Row {
        std::string_view text;
        std::vector<std::string> names;
        std::string_view filled;
    };
    // A name that already carries an article gets the hole's form instead, so «El Real» in «{al}»
    // reads «al Real». A literal «y» or «o» before a hole follows the next name. Text in braces
    // that is not a hole stays as written, and a hole with no name left is filled with nothing.
    const Row rows[] = {
        {"Gran victoria {del} ante {el} por {-}", {"Real Almadrén", "UD Marisal", "3 : 0"},
         "Gran victoria del Real Almadrén ante la UD Marisal por 3-0"},
        {"Gran victoria {del} ante {el} por {-}", {"UD Marisal", "Real Almadrén", "3:0"},
         "Gran victoria de la UD Marisal ante el Real Almadrén por 3-0"},
        {"{el} vence {al} por {-}", {"UD Marisal", "Kingsmoor City", "2-1"},
         "La UD Marisal vence al Kingsmoor City por 2-1"},
        {"{el} vence {al} por {-}", {"Kingsmoor City", "UD Marisal", "10 : 9"},
         "El Kingsmoor City vence a la UD Marisal por 10-9"},
        // names as they stand: the conjunction before them follows their sound
        {"{} y {} empatan {-}", {"España", "Italia", "1 : 1"}, "España e Italia empatan 1-1"},
        {"{} y {} empatan {-}", {"Italia", "Holanda", "0 : 0"}, "Italia y Holanda empatan 0-0"},
        {"¿{} o {}?", {"Italia", "Holanda"}, "¿Italia u Holanda?"},
        {"¿{} o {}?", {"Holanda", "Italia"}, "¿Holanda o Italia?"},
        {"{el} y {el} empatan {-}", {"Real Almadrén", "Inter Ilerda", "0 : 0"},
         "El Real Almadrén y el Inter Ilerda empatan 0-0"},
        // a line already in today's words keeps its articles
        {"{el} vence {al} por {-}", {"La UD Marisal", "al Kingsmoor City", "2-1"},
         "La UD Marisal vence al Kingsmoor City por 2-1"},
        {"{el} gana {del}", {"el Real", "de la UD Marisal"}, "El Real gana de la UD Marisal"},
        {"{del} y {al}", {"la UD Marisal", "El Real"}, "De la UD Marisal y al Real"},
        // a count in words up to ten by its noun's gender, in figures past it
        {"{} estará de baja unas {una} semanas", {"Nico", "3"}, "Nico estará de baja unas tres semanas"},
        {"los próximos {uno} partidos y {una} semanas", {"10", "11"}, "los próximos diez partidos y 11 semanas"},
        {"los próximos {uno} partidos", {"dos"}, "los próximos dos partidos"},
        // braces that are no hole, holes past the last name
        {"{x} {el} y {}", {"Real"}, "{x} el Real y "},
        {"sin huecos", {"Real"}, "sin huecos"},
    };
    for (const Row& r : rows) EXPECT_EQ(filledNames(r.text, r.names), r.filled) << r.text;

    // countries take no article
    const std::vector<std::string> countries{"España", "Italia", "2 : 1"};
    // Countries take no article, so «{del}» gives «de» and «{al}» gives «a»; «y» still turns to
    // «e» before «Italia».
    EXPECT_EQ(filledNames("{el} vence {al} por {-}", countries, NameKind::Country), "España vence a Italia por 2-1");
    EXPECT_EQ(filledNames("Victoria {del} y {el}", countries, NameKind::Country), "Victoria de España e Italia");
    // a country's own article stays whole: «a El Salvador», never «al Salvador»
    const std::vector<std::string> salvador{"El Salvador", "Italia", "1 : 0"};
    // «El Salvador» keeps its «El» whole in every hole and never contracts.
    EXPECT_EQ(filledNames("{el} vence {al} por {-}", salvador, NameKind::Country), "El Salvador vence a Italia por 1-0");
    EXPECT_EQ(filledNames("Victoria {del} ante {el}", salvador, NameKind::Country), "Victoria de El Salvador ante Italia");
    const std::vector<std::string> againstSalvador{"Italia", "El Salvador"};
    EXPECT_EQ(filledNames("{el} cae ante {el}", againstSalvador, NameKind::Country), "Italia cae ante El Salvador");
    // but one named by a common noun takes its article, once, also when the
    // line already gives it
    const struct {
        const char* text;
        std::vector<std::string> names;
        const char* filled;
    } withArticle[] = {
        {"{el} cae ante {el}", {"Italia", "República Dominicana"}, "Italia cae ante la República Dominicana"},
        {"{el} vence {al} por {-}", {"España", "Bermudas", "1 : 0"}, "España vence a las Bermudas por 1-0"},
        {"Victoria {del} ante {el}", {"Países Bajos", "Italia"}, "Victoria de los Países Bajos ante Italia"},
        {"{el} y {el} empatan {-}", {"República Checa", "Emiratos Árabes Unidos", "0 : 0"},
         "La República Checa y los Emiratos Árabes Unidos empatan 0-0"},
        {"{el} vence {al} por {-}", {"España", "las Bermudas", "1-0"}, "España vence a las Bermudas por 1-0"},
        {"{el} y {el} empatan {-}", {"Los Países Bajos", "Italia", "1-1"}, "Los Países Bajos e Italia empatan 1-1"},
        {"{el} vence {al}", {"España", "Dominicana"}, "España vence a Dominicana"},
    };
    // Names here that are common nouns take their own article, such as «la», «las» or «los», and
    // one already written in the name or the line is not doubled; «Dominicana» alone takes none.
    for (const auto& c : withArticle) EXPECT_EQ(filledNames(c.text, c.names, NameKind::Country), c.filled) << c.filled;
}

}  // namespace
}  // namespace platform
