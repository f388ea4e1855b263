// Counts said as Spanish says them: the singular for one alone.

#include <gtest/gtest.h>

#include <string>

#include "platform/counts.h"

using namespace platform;

TEST(Counts, EveryNounAtNoneOneAndMore)
{
    const struct {
        Noun noun;
        const char *none, *one, *two;
    } cases[] = {
        {nouns::kWeek, "0 semanas", "1 semana", "2 semanas"},
        {nouns::kPoint, "0 puntos", "1 punto", "2 puntos"},
        {nouns::kGoal, "0 goles", "1 gol", "2 goles"},
        {nouns::kYear, "0 años", "1 año", "2 años"},
        {nouns::kTeam, "0 equipos", "1 equipo", "2 equipos"},
        {nouns::kLine, "0 líneas", "1 línea", "2 líneas"},
        {nouns::kName, "0 nombres", "1 nombre", "2 nombres"},
        {nouns::kEntry, "0 entradas", "1 entrada", "2 entradas"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counted(0, c.noun), c.none);
        EXPECT_EQ(counted(1, c.noun), c.one);
        EXPECT_EQ(counted(2, c.noun), c.two);
        // The same counts held as text, as the labels hold them.
        EXPECT_EQ(counted("0", c.noun), c.none);
        EXPECT_EQ(counted("1", c.noun), c.one);
        EXPECT_EQ(counted("2", c.noun), c.two);
    }
}

// A count held as text is written as it stands; its number decides the noun.
TEST(Counts, TextCountsAsWrittenTheNounByTheirNumber)
{
    const struct {
        const char* count;
        const char* said;
    } cases[] = {
        {"11", "11 puntos"}, {"21", "21 puntos"}, {"-1", "-1 punto"}, {"-2", "-2 puntos"},
        {"1.5", "1.5 puntos"}, {"0.5", "0.5 puntos"}, {"01", "01 punto"}, {"", " puntos"},
    };
    for (const auto& c : cases) EXPECT_EQ(counted(c.count, nouns::kPoint), c.said) << c.count;
    EXPECT_EQ(counted(-1, nouns::kGoal), "-1 gol");
    EXPECT_EQ(counted(100, nouns::kGoal), "100 goles");
}

// A large count is written as amounts are, its thousands pointed; the
// points do not make it read as one.
TEST(Counts, AmountCountsKeepTheirThousandsPoints)
{
    EXPECT_EQ(countedAmount(1, nouns::kShare), "una acción");
    EXPECT_EQ(countedAmount(8, nouns::kShare), "ocho acciones");
    EXPECT_EQ(countedAmount(11, nouns::kShare), "11 acciones");
    EXPECT_EQ(countedAmount(0, nouns::kShare), "0 acciones");
    EXPECT_EQ(countedAmount(1000, nouns::kShare), "1.000 acciones");
    EXPECT_EQ(countedAmount(2500000, nouns::kShare), "2.500.000 acciones");
    // whole millions read as «millón» and take «de»
    EXPECT_EQ(countedAmount(1000000, nouns::kShare), "1.000.000 de acciones");
    EXPECT_EQ(countedAmount(3000000, nouns::kShare), "3.000.000 de acciones");
    EXPECT_EQ(countedAmount(1000001, nouns::kShare), "1.000.001 acciones");
    EXPECT_EQ(counted(2000000, nouns::kWeek), "2000000 de semanas");
    EXPECT_EQ(counted("1000000", nouns::kGoal), "1000000 de goles");
}

// The words around a count agree with it; a form left empty reads as the
// form for more.
TEST(Counts, WordsAroundTheCountAgreeWithIt)
{
    const CountForms coming{"ninguna", "la próxima semana", "las próximas #"};
    const CountForms plain{"", "", "en #."};
    const struct {
        const CountForms* forms;
        const char* count;
        const char* said;
    } cases[] = {
        {&coming, "0", "ninguna"},
        {&coming, "1", "la próxima semana"},
        {&coming, "2", "las próximas 2 semanas"},
        {&coming, "14", "las próximas 14 semanas"},
        {&plain, "0", "en 0 semanas."},
        {&plain, "1", "en 1 semana."},
        {&plain, "3", "en 3 semanas."},
    };
    for (const auto& c : cases) EXPECT_EQ(sayCount(c.count, nouns::kWeek, *c.forms), c.said) << c.count;
}

// A running sentence says one to ten in words agreeing with the noun's
// gender, any other count as it stands; words around it agree as well.
TEST(Counts, OneToTenInWordsByTheNounsGender)
{
    const struct {
        const char* count;
        Noun noun;
        const char* said;
    } cases[] = {
        {"1", nouns::kWeek, "una semana"},      {"1", nouns::kMatch, "un partido"},
        {"2", nouns::kWeek, "dos semanas"},     {"3", nouns::kMatch, "tres partidos"},
        {"4", nouns::kMatch, "cuatro partidos"}, {"5", nouns::kWeek, "cinco semanas"},
        {"6", nouns::kWeek, "seis semanas"},    {"7", nouns::kMatch, "siete partidos"},
        {"8", nouns::kWeek, "ocho semanas"},    {"9", nouns::kMatch, "nueve partidos"},
        {"10", nouns::kWeek, "diez semanas"},   {"11", nouns::kWeek, "11 semanas"},
        {"0", nouns::kMatch, "0 partidos"},     {"21", nouns::kMatch, "21 partidos"},
        {"01", nouns::kWeek, "01 semana"},      {"-1", nouns::kWeek, "-1 semana"},
        {"1", nouns::kLine, "una línea"},       {"1", nouns::kGoal, "un gol"},
    };
    for (const auto& c : cases) EXPECT_EQ(countedInWords(c.count, c.noun), c.said) << c.count;
    EXPECT_EQ(countWord("2", true), "dos");
    EXPECT_EQ(countWord("{}", false), "{}");

    const CountForms suspended{"", "el próximo partido", "los próximos #", true};
    EXPECT_EQ(sayCount("1", nouns::kMatch, suspended), "el próximo partido");
    EXPECT_EQ(sayCount("2", nouns::kMatch, suspended), "los próximos dos partidos");
    EXPECT_EQ(sayCount("12", nouns::kMatch, suspended), "los próximos 12 partidos");
    const CountForms injured{"", "estará # de baja", "estará de baja unas #", true};
    EXPECT_EQ(sayCount("1", nouns::kWeek, injured), "estará una semana de baja");
    EXPECT_EQ(sayCount("3", nouns::kWeek, injured), "estará de baja unas tres semanas");
}
