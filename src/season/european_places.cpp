// European places of the player's league at the season end, and the cup
// titles that open Europe to the club.

#include "season/european_places.h"

#include <array>

#include "career/list_rows.h"
#include "game/career.h"
#include "game/stored_words.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season_titles.h"
#include "state/season_runs.h"

namespace quindaro {

namespace {

// Each row gives the country name, its index, the last Champions place and the last UEFA place.
// For example, "Inglaterra" {1, 2, 6} sends places 0 to 2 to the Champions league and places 3 to
// 6 to the UEFA cup.
constexpr std::array<EuropeanPlace, 10> kPlaces{{
    {"Alemania", 0, 2, 5},
    {"Inglaterra", 1, 2, 6},
    {"Francia", 2, 1, 5},
    {"España", 3, 2, 6},
    {"Italia", 4, 2, 6},
    {"Holanda", 5, 1, 3},
    {"Austria", 6, 0, 2},
    {"Suiza", 7, 0, 2},
    {"USA", 8, -1, -1},
    {"Argentina", 9, -1, -1},
}};

}  // namespace

const EuropeanPlace* EuropeanPlaces(std::string_view country)
{
    // A linear search over the ten rows; any other text gives nullptr, and AssignEuropeanPlaces
    // then leaves the runs untouched.
    for (const auto& p : kPlaces) {
        if (p.countryName == country) return &p;
    }
    return nullptr;
}

bool OutsideEurope(std::string_view country) { return country == "USA" || country == "Argentina"; }

void GrantTitlePlaces(Career& career, const std::string& club)
{
    auto& runs = *career.runs;
    const auto& titles = *career.titles;
    // A cup-winner or UEFA-cup title only lifts a club from NotQualified to UefaCup, so a
    // Champions place it already holds is kept.
    for (const std::string* cup : {&titles.cupWinner, &titles.uefaCup}) {
        if (*cup == club && runs.european == EuropeanRun::NotQualified) runs.european = EuropeanRun::UefaCup;
    }
    // Points are reset only on a new entry, so a club already in the Champions league keeps its
    // points.
    if (titles.championsLeague == club && runs.european != EuropeanRun::ChampionsLeague) {
        runs.european = EuropeanRun::ChampionsLeague;
        runs.championsPoints = 0;
    }
}

void AssignEuropeanPlaces(Career& career)
{
    const EuropeanPlace* place = EuropeanPlaces(career.league->country);
    if (!place) return;
    auto& runs = *career.runs;
    // These leagues lose Europe whatever their table place, with points cleared and hidden.
    if (OutsideEurope(place->countryName)) {
        runs.european = EuropeanRun::NotQualified;
        runs.championsPoints = 0;
        runs.championsPointsShown = false;
        return;
    }
    const std::string& club = career.profile->club;
    // Only rows 0 to uefaLast are scanned; a club placed lower keeps whatever runs.european
    // already held. For example, in "España" sixth (i = 5) gives the UEFA cup.
    for (int i = 0; i <= place->uefaLast; ++i) {
        if (RowAt(career.leagueTable->tableClubs, i, "clasificación") != club) continue;
        if (i <= place->championsLast) {
            runs.european = EuropeanRun::ChampionsLeague;
            runs.championsPoints = 0;
            runs.championsPointsShown = true;
        } else {
            runs.european = EuropeanRun::UefaCup;
        }
    }
}

}  // namespace quindaro
