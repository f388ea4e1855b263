// Every club and nation of the data files, and every nation the game names,
// joined with the conjunction Spanish wants before it, and every club with
// its article.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "career/league_files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "support/source_paths.h"
#include "top/career_setup.h"

namespace {

// The names of a data file's lines that are no strength, in file order.
std::vector<std::string> NamesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> names;
    for (const auto& line : platform::splitLines(platform::cp1252ToUtf8(bytes.str()))) {
        if (!line.empty() && !std::isdigit(static_cast<unsigned char>(line[0]))) names.push_back(line);
    }
    return names;
}

// The data files' clubs and the nations of the world file's national teams,
// which stand between its clubs: from the first nation the game names to
// the next club of a league file.
struct DataNames {
    std::set<std::string> clubs, nations;
};
DataNames DataFileNames()
{
    DataNames out;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::AssetsDir())) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("fussball.", 0) != 0 || file == "fussball.verein") continue;
        for (auto& name : NamesOf(entry.path())) out.clubs.insert(std::move(name));
    }
    std::set<std::string> gameNations;
    for (const auto& nation : quindaro::kNations) gameNations.insert(nation.text);
    bool nations = false;
    for (auto& name : NamesOf(std::filesystem::path(testing_support::AssetsDir()) / "fussball.verein")) {
        nations = nations ? !out.clubs.count(name) : gameNations.count(name) > 0;
        (nations ? out.nations : out.clubs).insert(std::move(name));
    }
    return out;
}

// The names that take «e» before them; those that take «u»; the clubs that
// take «la». Every other name takes «y», «o» and «el».
const std::set<std::string> kTakeE = {"Inglaterra", "Italia",  "Irán",        "Irlanda",
                                      "Irlanda del Norte", "Islandia", "Ironhaven FC"};
const std::set<std::string> kTakeU = {"Holanda",           "Honduras",          "Oakhurst Rangers",
                                      "Oxmead Town",       "Oak Meadow SC",     "Olympique Valmereux",
                                      "Olympique Castelbrune", "Olympique Saint-Jorand", "Olympique Mervignac"};
const std::set<std::string> kTakeLa = {
    "Juventud de Pampa Honda", "Juventud de Tres Lomas", "SD Almazuela",         "SD Castromar",
    "SD Ribaluenga",           "SD Robledal",            "SD Valdecarros",       "SD Villabrava",
    "UD Almedral",             "UD Campoalto",           "UD Cantoalto",         "UD Lomaverde",
    "UD Marisal",              "UD Miraflor",            "UD Peñalisa",          "UD Sotoblanco",
    "Unión Colonia Serena",    "Unión Santa Rosita",     "Unión Vecinal Mirasol", "Unión de Paso Ancho",
    "Académica de Vilanova Real", "Virtus Lagoverde",    "Virtus Castelnevoso",  "Polisportiva Campobruno",
    "Polisportiva Orsanera",
};

TEST(NameJoins, EveryNameOfTheDataFilesAndTheGameTakesItsConjunction)
{
    const DataNames data = DataFileNames();
    std::set<std::string> names = data.clubs;
    names.insert(data.nations.begin(), data.nations.end());
    ASSERT_GT(data.nations.size(), 50u);
    for (const auto& nation : quindaro::kNations) names.insert(nation.text);
    for (const auto& country : quindaro::kLeagueCountries) names.emplace(country.text);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::andBefore(name), kTakeE.count(name) ? "e" : "y");
        EXPECT_EQ(platform::orBefore(name), kTakeU.count(name) ? "u" : "o");
    }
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
        EXPECT_EQ(platform::clubNamed(name), (la ? "la " : "el ") + name);
        EXPECT_EQ(platform::clubNamed(name, platform::ClubCase::Of), (la ? "de la " : "del ") + name);
        EXPECT_EQ(platform::clubNamed(name, platform::ClubCase::To), (la ? "a la " : "al ") + name);
    }
    for (const auto& club : kTakeLa) EXPECT_TRUE(clubs.count(club)) << club << " is in no data file";
}

}  // namespace
