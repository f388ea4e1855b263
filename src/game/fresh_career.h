#pragma once
// A new career: what «Nueva partida» and a load (before the file's lines)
// start from, as the program's start does.

#include "game/career.h"

namespace quindaro {

// Every field of the career at its start value, the set-up's choice still
// to make: the set-up screen writes the league, the nation and the club,
// and «Comenzar carrera» the player. Nothing of the career before stays,
// the best-of figures neither, as after the program starts again.
inline Career FreshCareer() { return Career{}; }

}  // namespace quindaro
