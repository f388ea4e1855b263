#pragma once
// Which table places of each league lead into Europe, and the European
// competition of the player's club that follows from a place or a title.

#include <string>
#include <string_view>

namespace quindaro {

struct Career;

// The last table place (0 = champion) that reaches the Liga de Campeones and
// the last that reaches the UEFA cup; -1 where the league has none.
struct EuropeanPlace {
    std::string_view countryName;
    int country;  // league-country index, also the title screen's flag
    int championsLast;
    int uefaLast;
};

// The row of the league country `country`; nullptr for any other text.
const EuropeanPlace* EuropeanPlaces(std::string_view country);

// The leagues without European places: the club is never in Europe.
bool OutsideEurope(std::string_view country);

// A cup, UEFA-cup or Champions-league title of `club` gives it a European
// competition when it has none or a lower one; a place is never lowered.
void GrantTitlePlaces(Career& career, const std::string& club);

// The season end: the player's club's European competition for the next
// season, by its final table place.
void AssignEuropeanPlaces(Career& career);

}  // namespace quindaro
