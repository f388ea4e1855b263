#pragma once
// The messages about a benched player at the breaks of normal time
// (match/half_time.cpp), and the words for him once he has come on.

#include "match/match_engine.h"

namespace quindaro::half_time {

// The benched player comes on.
inline constexpr const char* kComingOn = "Sales al campo.";

// A player who came on, by the minute he came on: his situation on the
// match screen for the rest of the match, and what the tournament's paper
// says of him after his name.
struct CameOnWords {
    int minute;
    const char* situation;
    const char* report;
};
inline constexpr CameOnWords kCameOn[] = {
    {period::kFirstHalf, "en juego desde el descanso", "entró en la segunda parte"},
    {period::kToMinute70, "en juego desde el minuto 70", "entró en el minuto 70"},
};
// The words for a player who came on at `minute`; none for 0, a player who
// did not come on.
inline const CameOnWords* CameOnAt(int minute)
{
    for (const CameOnWords& words : kCameOn) {
        if (words.minute == minute) return &words;
    }
    return nullptr;
}
// The fans ask for the benched player; the coach follows or not.
inline constexpr const char* kFansDemand = "La afición pide que salgas al campo.";
inline constexpr const char* kCoachFollows = " El entrenador le hace caso: ¡sales!";
inline constexpr const char* kCoachIgnores = " El entrenador no le hace caso.";

}  // namespace quindaro::half_time
