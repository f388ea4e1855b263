#pragma once
// The career's start: the set-up's choice becomes a new career. The nations
// a player may come from, the club a choice without one takes, and the
// European cup the club plays in its first season.

#include <array>
#include <cstdint>
#include <string>

#include "game/stored_words.h"

namespace quindaro {

struct Rules;
struct SetupChoice;

// The twelve nations by their flag on the set-up screen.
struct Nation {
    std::int16_t number;  // also the flag picture's number
    const char* text;
    std::int16_t american;
    std::int16_t strength;  // national team's start strength
};
inline constexpr std::array<Nation, 12> kNations = {{
    {1, "Alemania", 0, 68},   {5, "Inglaterra", 0, 68}, {4, "Francia", 0, 69}, {2, "España", 0, 67},
    {3, "Italia", 0, 68},     {7, "Holanda", 0, 66},    {8, "Austria", 0, 63}, {9, "Suiza", 0, 63},
    {10, "Portugal", 0, 65},  {11, words::kUnitedStates, 1, 63},       {12, "Brasil", 1, 70}, {13, "Argentina", 1, 69},
}};
// The nation with this number, or nullptr.
const Nation* NationByNumber(int number);

// The club's row in the league's list that the career takes: the one
// picked, or the tenth when none is.
inline constexpr int kUnpickedClubRow = 9;
int StartClubRow(const SetupChoice& choice);

// The club's European competition in the first season, by league country
// and the club's index in the league file.
enum class EuropeanCup { None, Champions, Uefa, NotIn };
EuropeanCup EuropeanCupEntry(const std::string& country, int clubRow);

// "Comenzar carrera": the choice becomes a new career, its league and
// nation written into it, its first training week run (with its draws), and
// the league's clubs sorted by strength for the season's page it opens on.
// A name missing is told and refused; with points left the player is asked
// first, and «Repartir» refuses too. Refused, the career is left as it was.
// The league table holds the choice's league, as choosing it left it.
enum class CareerStart { Refused, Started };
CareerStart StartCareer(Rules& r, const SetupChoice& choice);
// The set-up as the program's start loads it: the ten leagues read, and
// the default league chosen (ChooseDefaultLeague).
void LoadSetUpWorld(Rules& r);
// The set-up's league back to the default one, its clubs loaded; no club
// picked.
void ChooseDefaultLeague(Rules& r);
// «Nueva partida», over the fresh career the game has just made: the
// set-up's choice afresh, and the news page's own titles.
void ReadyNewGame(Rules& r);
// «Nueva partida» on the main window: while a career runs (begun and not
// ended) the player is asked first, since what he has not saved of it is
// lost; «Seguir jugando» keeps it as it was. Before a career and after its
// end nothing is asked.
enum class NewGameChoice { Kept, Begun };
NewGameChoice AskNewGame(Rules& r);
// «Nueva partida» pressed: asked as AskNewGame; begun, the career starts
// from nothing (a fresh career, ReadyNewGame) and the set-up's world is
// loaded with the default league (LoadSetUpWorld).
NewGameChoice StartNewGame(Rules& r);

}  // namespace quindaro
