// The European place of the player's club from the final table at the
// season end: by country and table place.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "season/european_places.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season_runs.h"
#include "support/rules_rig.h"

namespace {

// Each case builds a fresh rig, puts the player's club at one table index of one country, runs
// AssignEuropeanPlaces and checks the run and the Champions-league points it leaves.
TEST(EuropeanPlaces, TablePlaceDecidesTheClubsCompetition)
{
    struct Case {
        const char* country;
        int place;           // 0 = champion
        const char* before;  // the club's competition in the season just ended
        const char* after;
        const char* points;  // Champions-league group points afterwards
        bool pointsShown;
    };
    // The cases probe each country's cut-offs. In Alemania, index 5 still earns Copa UEFA while
    // index 6 keeps the run it had, yet index 6 in Inglaterra, España and Italia earns Copa UEFA.
    // The USA and Argentina cases end not qualified with the points hidden.
    const Case cases[] = {
        {"Alemania", 0, "Copa UEFA", "Liga de Campeones", "0", true},
        {"Alemania", 2, "No clasificado", "Liga de Campeones", "0", true},
        {"Alemania", 3, "Liga de Campeones", "Copa UEFA", "5", true},  // the points are not this step's
        {"Alemania", 5, "No clasificado", "Copa UEFA", "5", true},
        {"Alemania", 6, "Copa UEFA", "Copa UEFA", "5", true},  // no place: as it was
        {"Alemania", 6, "No clasificado", "No clasificado", "5", true},
        {"Inglaterra", 6, "No clasificado", "Copa UEFA", "5", true},
        {"España", 6, "No clasificado", "Copa UEFA", "5", true},
        {"Italia", 6, "No clasificado", "Copa UEFA", "5", true},
        {"Francia", 1, "No clasificado", "Liga de Campeones", "0", true},
        {"Francia", 2, "Liga de Campeones", "Copa UEFA", "5", true},
        {"Francia", 6, "No clasificado", "No clasificado", "5", true},
        {"Holanda", 1, "No clasificado", "Liga de Campeones", "0", true},
        {"Holanda", 3, "No clasificado", "Copa UEFA", "5", true},
        {"Holanda", 4, "No clasificado", "No clasificado", "5", true},
        {"Austria", 0, "No clasificado", "Liga de Campeones", "0", true},
        {"Austria", 1, "Liga de Campeones", "Copa UEFA", "5", true},
        {"Suiza", 2, "No clasificado", "Copa UEFA", "5", true},
        {"Suiza", 3, "Copa UEFA", "Copa UEFA", "5", true},
        {"USA", 0, "Liga de Campeones", "No clasificado", "0", false},
        {"Argentina", 1, "Copa UEFA", "No clasificado", "0", false},
        {"Atlantida", 0, "Copa UEFA", "Copa UEFA", "5", true},  // no league of the game
    };
    for (const auto& c : cases) {
        testing_support::RulesRig rig;
        rig.startCareer();
        rig.career.league->country = c.country;
        // at() throws on an index past the table, so a bad case fails instead of reading out of
        // range.
        rig.career.profile->club = rig.career.leagueTable->tableClubs.at(c.place);
        // The run is given as a word and turned into the enum, then read back as a word below, so
        // cases compare as text.
        rig.career.runs->european = quindaro::EuropeanRunOf(c.before);
        // Every case starts from 5 shown points, so a reset to 0 or a hidden count shows up in the
        // checks.
        rig.career.runs->championsPoints = 5;
        rig.career.runs->championsPointsShown = true;

        quindaro::AssignEuropeanPlaces(rig.career);

        // The trace counts places from one, so index 3 reads as place 4.
        SCOPED_TRACE(std::string(c.country) + " place " + std::to_string(c.place + 1));
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(rig.career.runs->european)), c.after);
        EXPECT_EQ(std::to_string(rig.career.runs->championsPoints), c.points);
        EXPECT_EQ(rig.career.runs->championsPointsShown, c.pointsShown);
    }
}

TEST(EuropeanPlaces, ClubIsFoundByItsExactName)
{
    testing_support::RulesRig rig;
    rig.startCareer();
    // A trailing space makes the name match no table club, so the champion's entry is not taken
    // and the run stays as it was.
    rig.career.profile->club = rig.career.leagueTable->tableClubs.at(0) + " ";
    rig.career.runs->european = quindaro::EuropeanRun::NotQualified;

    quindaro::AssignEuropeanPlaces(rig.career);

    EXPECT_EQ(rig.career.runs->european, quindaro::EuropeanRun::NotQualified);
}

}  // namespace
