#pragma once
// The season's kept words: what the saved game stores for the runs and the
// next match, turned into the career's values and back.

#include <string>

#include "state/career.h"

namespace quindaro {

// The word a saved game keeps for the run, and the run a word stands for.
// A word of no run reads as the UEFA Cup, the cup a club plays when it is
// in Europe but not in the Champions League.
const char* EuropeanRunWord(EuropeanRun run);
EuropeanRun EuropeanRunOf(const std::string& word);
// Any word but «Sigue en competición» reads as out of the cup.
const char* CupRunWord(CupRun run);
CupRun CupRunOf(const std::string& word);

}  // namespace quindaro
