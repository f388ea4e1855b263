#pragma once
// The tournament bookings the rule's test and the boards' screen test
// play: a match played out on one of its paths and what the board books of
// it, and the first round's verdict on the points.

#include "match/tournament_booking.h"

namespace booking_cases {

enum class Path { NinetyMinutes, ExtraTime, Penalties };

struct Booking {
    quindaro::Tournament screen;
    int match;  // number of the match in the tournament, 1 for the first
    Path path;
    const char* own;
    const char* opponent;
    double penalties, winner;  // shoot-out draws (penalties path only)
    const char* headline;
    const char* rowOwn;  // score booked into the row just played
    const char* rowOpponent;
    int nextRow;         // row opened next, -1 when the tournament is over
    const char* winnerName;  // when over
};

// After the third first-round match the points decide.
struct FirstRoundVerdict {
    bool national;
    const char* pointsBefore;
    const char* own;
    const char* opponent;
    const char* text;
    bool goesOn;
};
inline constexpr FirstRoundVerdict kFirstRoundVerdicts[] = {
    {true, "2", "1", "1", "Solo sumáis tres puntos en la fase de grupos y quedáis eliminados.", false},
    {true, "4", "1", "1", "Sumáis cinco puntos en la fase de grupos y pasáis a los octavos de final.", true},
    {false, "4", "0", "2", "Solo sumáis cuatro puntos en la fase de grupos y quedáis eliminados.", false},
    {false, "4", "10", "9", "Sumáis siete puntos en la fase de grupos y pasáis a los cuartos de final.", true},
    {true, "0", "1", "1", "Solo sumáis un punto en la fase de grupos y quedáis eliminados.", false},
    {false, "0", "0", "2", "No sumáis ningún punto en la fase de grupos y quedáis eliminados.", false},
};

}  // namespace booking_cases
