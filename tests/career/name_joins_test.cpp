// Every club and nation of the data files, and every nation the game names,
// joined with the conjunction Spanish wants before it, and every club with
// its article.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/league_files.h"
#include "platform/names.h"
#include "season/career_start.h"
#include "support/data_names.h"

namespace {

using testing_support::DataFileNames;
using testing_support::DataNames;

// The names that take «e» before them; those that take «u»; the clubs that
// take «la». Every other name takes «y», «o» and «el».
const std::set<std::string> kTakeE = {"Inglaterra", "Italia",  "Irán",        "Irlanda",
                                      "Irlanda del Norte", "Islandia"};
// Names for which orBefore must give «u».
const std::set<std::string> kTakeU = {"Holanda",           "Honduras",          "Oakhurst Rangers",
                                      "Oxmead Town",       "Oak Meadow SC",     "Olympique Valmereux",
                                      "Olympique Castelbrune", "Olympique Saint-Jorand", "Olympique Mervignac"};
// Clubs for which clubNamed must use «la».
const std::set<std::string> kTakeLa = {
    "Juventud de Pampa Honda", "Juventud de Tres Lomas", "SD Almazuela",         "SD Castromar",
    "SD Ribaluenga",           "SD Robledal",            "SD Valdecarros",       "SD Villabrava",
    "UD Almedral",             "UD Campoalto",           "UD Cantoalto",         "UD Lomaverde",
    "UD Marisal",              "UD Miraflor",            "UD Peñalisa",          "UD Sotoblanco",
    "Unión Colonia Serena",    "Unión Santa Rosita",     "Unión Vecinal Mirasol", "Unión de Paso Ancho",
    "Académica de Vilanova Real", "Virtus Lagoverde",    "Virtus Castelnevoso",  "Polisportiva Campobruno",
    "Polisportiva Orsanera",   "Pro Valbruna",
};

// For every known name, andBefore gives «e» only for kTakeE and orBefore gives «u» only for
// kTakeU; every other name gets «y» and «o».
TEST(NameJoins, EveryNameOfTheDataFilesAndTheGameTakesItsConjunction)
{
    const DataNames data = DataFileNames();
    std::set<std::string> names = data.clubs;
    names.insert(data.nations.begin(), data.nations.end());
    // These size guards keep a failed read of the data files from passing with too few names.
    ASSERT_GT(data.nations.size(), 50u);
    for (const auto& nation : quindaro::kNations) names.insert(nation.text);
    for (const auto& country : quindaro::kLeagueCountries) names.emplace(country.text);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::andBefore(name), kTakeE.count(name) ? "e" : "y");
        EXPECT_EQ(platform::orBefore(name), kTakeU.count(name) ? "u" : "o");
    }
    // The reverse check: each listed name must still exist somewhere, so the lists cannot hold
    // names no file has.
    for (const auto& listed : {kTakeE, kTakeU}) {
        for (const auto& name : listed) EXPECT_TRUE(names.count(name)) << name << " is in no data file";
    }
}

TEST(ClubNames, EveryClubOfTheDataFilesTakesItsArticle)
{
    const std::set<std::string> clubs = DataFileNames().clubs;
    ASSERT_GT(clubs.size(), 100u);
    for (const auto& name : clubs) {
        SCOPED_TRACE(name);
        const bool la = kTakeLa.count(name) > 0;
        // Plain, Of and To cases give «el»/«la», «del»/«de la» and «al»/«a la» in front of the
        // name.
        EXPECT_EQ(platform::clubNamed(name), (la ? "la " : "el ") + name);
        EXPECT_EQ(platform::clubNamed(name, platform::ClubCase::Of), (la ? "de la " : "del ") + name);
        EXPECT_EQ(platform::clubNamed(name, platform::ClubCase::To), (la ? "a la " : "al ") + name);
    }
    // Each club listed as taking «la» must still appear in a data file.
    for (const auto& club : kTakeLa) EXPECT_TRUE(clubs.count(club)) << club << " is in no data file";
}

}  // namespace
