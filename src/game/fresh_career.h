#pragma once
// A new career: what «Nueva partida» and a load (before the file's lines)
// start from, as the program's start does.

#include "game/career.h"

namespace quindaro {

// Every field of the career at its start value, the set-up's choice still
// to make: the set-up's choice holds the league, the nation and the club
// (choosing a league loads its clubs into the league table, for the club
// list), and «Comenzar carrera» writes them and the player into the
// career. Nothing of the career before stays, the best-of figures
// neither, as after the program starts again.
inline Career FreshCareer() { return Career{}; }

// The career in place made fresh, as the game starts one anew.
inline void MakeCareerFresh(Career& c) { c = FreshCareer(); }

}  // namespace quindaro
