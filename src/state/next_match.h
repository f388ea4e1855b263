#pragma once
// The next match as the season screen lists it.

#include <optional>
#include <string>

#include "state/fixture.h"
#include "state/record_strength.h"

namespace quindaro {

// The next match as the season screen lists it.
struct NextMatchState {
    std::string ownSide = "Equipo";  // the own side: the club, or the nation in its weeks; "Equipo" before the first week
    RecordStrength ownStrength;
    std::string opponent = "-";  // the next rival's name; "-" when there is none
    RecordStrength opponentStrength;
    NextMatchKind kind = NextMatchKind::League;
    // The league matchday, cup round or tie of the match, from 0; none
    // (kept as «libre») before the season's first week.
    std::optional<int> matchday;
    Venue venue = Venue::Home;
    bool operator==(const NextMatchState&) const = default;
};

}  // namespace quindaro
