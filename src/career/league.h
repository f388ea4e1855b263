#pragma once
// League procedures of the module: the ten countries' club tables, the
// player's league in the season store, and the season-end tables.

#include <string>

namespace quindaro {

struct Career;
struct Rules;

// Fills all ten records of the career's world leagues from the first 60 lines of
// each country's league file. Stops the game (GameError) when a file is
// shorter, a strength is not a whole number or a club has no name.
void LoadWorldLeagues(Rules& r);

// Loads the league of `country`, by its text (one of the ten), into the season
// store, the set-up screen's club choice and the scorer names.
void LoadLeague(Rules& r, const std::string& country);

// The new game's default league (Alemania) and the six international pools,
// as the set-up screen loads them: like LoadLeague("Alemania") in the first
// season, but the points lists keep their entries.
void LoadDefaultLeague(Rules& r);

// The six international pools from the default league's file, as the
// set-up screen fills them (a loaded game refills them the same way).
struct LeagueFileData;
void FillInternationalPools(Career& career, const LeagueFileData& data);

// The clubs by strength into strength order, strongest first; equal
// strengths keep their order. Rows beyond the league, if any, stay where
// they are. The rules that bring up the season's page sort them: its icon
// (OpenSeasonPage) and the career's start.
void SortClubsByStrength(Career& career);

// The same for a move abroad: the first 30 clubs come from the country's
// record in the career's world leagues, the further cup clubs from its file.
void ReloadLeague(Rules& r, const std::string& country);

}  // namespace quindaro
