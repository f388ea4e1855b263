#pragma once
// Between the running career and its saved record.

#include "savegame/saved_game.h"

namespace quindaro {

struct Rules;

// Every field the file holds, read from the career. A career not yet
// started (a save at a new game's set-up) has its first training week
// begun first (StartTraining), as the file holds only a begun week, and
// the file takes its league and nation from the set-up's choice.
SavedGame CaptureCareer(Rules& r);

// Puts a checked record into the career in file order, as loading does
// into a fresh one: lists refilled, the fields an older generation lacks
// given their fixed values, and the rules run that follow from the file
// (the fortune's points). No screen is touched, and no training runs: the
// file's week is begun. The set-up's choice takes the file's league and
// nation, no club picked.
void StoreCareer(Rules& r, const SavedGame& saved);

struct LeagueFileData;
// A saved game taken as the running career, once the caller has made it a
// fresh one: the fixed pools from the default league's file, then the
// file's lines (StoreCareer); the week is prepared again, and the season
// break keeps the club's strength in this season's order. The next match's
// own strength stays as the file holds it: between the season's end and
// its new start it is still last season's, and the «-» of a save made
// before a career's start is filled in when the league match's record is
// completed, as in play (CompleteLeagueMatchRecord).
void TakeSavedCareer(Rules& r, const SavedGame& saved, const LeagueFileData& pools);

}  // namespace quindaro
