#pragma once
// A new career: what «Nueva partida» and a load (before the file's lines)
// start from, as the program's start does.

#include "state/career.h"

namespace quindaro {

// Every field of the career at its start value, the set-up's choice still
// to make: the set-up screen writes the league, the nation and the club,
// and «Comenzar carrera» the player. Of the career before only the two
// best-of figures stay: the score page compares them with a new career's.
inline Career FreshCareer(const Career& before)
{
    Career fresh;
    fresh.score.weekScore = before.score.weekScore;
    fresh.score.enteredScore = before.score.enteredScore;
    return fresh;
}

}  // namespace quindaro
