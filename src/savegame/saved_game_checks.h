#pragma once
// What the saved game's line walk cannot see: a season's counts that must
// agree with its matchday, and names and indexes that must match the
// game's own tables; and how a refusal words a line and a range.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/saved_game.h"

namespace quindaro {

// A league's size the file keeps wrong, whatever its line holds: the file
// keeps the league's last index (17 for 18 clubs), so no count of clubs
// is said beside the figure it cites.
inline constexpr const char* kBadLeagueSize = "el tamaño de la liga está mal guardado";
// The same of a league of the world, named by its country: «el tamaño de
// la liga de Alemania está mal guardado».
std::string BadLeagueSize(std::string_view country);

// A line quoted in a message: short, and only its printable part.
std::string QuotedLine(const std::string& line);
// "(dice «abc»)": the refused line's own text, set apart after the sentence
// that tells the player what is wrong; the message names the line before.
std::string Cited(const std::string& text);
// "la línea 12 dice «abc»": another line the refusal read.
std::string CitedLine(int line, const std::string& text);
// " no está entre 17 y 39": bounds that are a rule the player knows, as
// he reads numbers.
std::string OutOfRange(double lo, double hi);
// " no es válida" after `what` («la fuerza del rival»): a value the game
// cannot hold, whose bounds are no rule of the game. It agrees with the
// article `what` opens with; without one the value is one the game does not
// take.
std::string NotValid(std::string_view what);

// The first saving games kept a finished season's table until the next
// season's first round; the new season's table has every club on 0.
void StartTheNewSeasonsTable(SavedGame& s);
// The file's names, indexes and the season's counts against the game's
// tables and the matchday; the first line that disagrees.
std::optional<SaveRefusal> CheckTables(const SavedGame& s, const std::vector<std::string>& lines);

}  // namespace quindaro
