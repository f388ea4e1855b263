#include "platform/names.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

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
    for (const Row& r : rows) {
        SCOPED_TRACE(r.club);
        EXPECT_EQ(clubNamed(r.club), r.plain);
        EXPECT_EQ(clubNamed(r.club, ClubCase::Of), r.of);
        EXPECT_EQ(clubNamed(r.club, ClubCase::To), r.to);
    }
    EXPECT_EQ(capitalFirst(clubNamed("UD Marisal")), "La UD Marisal");
    EXPECT_EQ(capitalFirst("ángel"), "ángel");  // only plain letters change
    EXPECT_EQ(capitalFirst(""), "");
}

TEST(NameJoins, TakeTheConjunctionOfTheNextSound)
{
    struct Row {
        std::string_view next, andWord, orWord;
    };
    const Row rows[] = {
        {"Italia", "e", "o"},        {"Irlanda", "e", "o"},   {"Ítaca", "e", "o"},
        {"Hinojosa", "e", "o"},      {"Hielo", "y", "o"},     {"Hiato", "y", "o"},
        {"Iowa City", "y", "o"},     {"Otago", "y", "u"},     {"Holanda", "y", "u"},
        {"Óbidos", "y", "u"},        {"Ohio", "y", "u"},      {"España", "y", "o"},
        {"Yugoslavia", "y", "o"},    {"Uruguay", "y", "o"},   {"H", "y", "o"},
        {"Hollowmere Rovers", "y", "o"}, {"Hickory Lane", "y", "o"}, {"Hoshimura FC", "y", "o"},
        {"Honduras", "y", "u"},      {"Oakhurst Rangers", "y", "u"},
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
}

}  // namespace
}  // namespace platform
