#pragma once
// The ten league countries and the readers of their data files: club names
// with strengths (fussball.<ext>) and computer scorers (torj.<ext>).

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "career/season_calendar.h"
#include "game/stored_words.h"

namespace quindaro {

struct Rules;

// One league country, by its index 0..9.
struct LeagueCountry {
    std::string_view text;         // "Alemania", ... (no accents)
    std::string_view leagueFile;   // in the program folder
    std::string_view scorerFile;
    std::int16_t lastTeamIndex;    // 17, 19 or 9
    std::int16_t spare;
    int flag;                      // picture number in the set-up screen's flag list
};

inline constexpr int kLeagueCountryCount = 10;
inline constexpr std::array<LeagueCountry, kLeagueCountryCount> kLeagueCountries{{
    {"Alemania", "fussball.verein", "torj.deutschland", 17, 2, 1},
    {"Inglaterra", "fussball.england", "torj.england", 19, 2, 5},
    {"Francia", "fussball.frankreich", "torj.frankreich", 19, 2, 4},
    {"España", "fussball.spanien", "torj.spanien", 19, 2, 2},
    {"Italia", "fussball.italien", "torj.italien", 17, 2, 3},
    {"Holanda", "fussball.holland", "torj.holland", 17, 2, 7},
    {"Austria", "fussball.aust", "torj.aust", 9, 0, 8},
    {"Suiza", "fussball.schweiz", "torj.schweiz", 9, 0, 9},
    {"USA", "fussball.usa", "torj.usa", 9, 8, 11},
    {"Argentina", "fussball.ar", "torj.ar", 17, 2, 13},
}};
static_assert(std::all_of(kLeagueCountries.begin(), kLeagueCountries.end(),
                          [](const LeagueCountry& c) { return calendar::IsLeagueSize(c.lastTeamIndex); }));

// A nation's or league country's name as the player reads it: the league of
// the United States keeps "USA" as the name it stores and compares.
inline std::string ShownCountryName(std::string_view name)
{
    return name == "USA" ? std::string(words::kUnitedStates) : std::string(name);
}

// Index of the country whose text is exactly `country`; -1 for any other text.
int LeagueCountryIndex(std::string_view country);

// Most pairs a league file may hold; the first file carries the pools.
inline constexpr int kMaxLeaguePairs = 278;
// Clubs of one country that every league file must carry.
inline constexpr int kWorldLeagueClubs = 30;
// Clubs of the national-cup field.
inline constexpr int kCupFieldClubs = 45;
inline constexpr int kScorerCount = 12;

// A league file read to its end. Pairs the file does not reach are empty.
struct LeagueFileData {
    std::array<std::string, kMaxLeaguePairs> names{};
    std::array<int, kMaxLeaguePairs> strengths{};  // each line read as a whole number
    int pairs = 0;
};

// Reads a league file pair by pair to its end; each strength line is read
// as the game reads a number in text (its leading number, rounded down,
// kept within 16 bits; a line without one reads 0). Stops the game
// (GameError) when the file cannot be read, its last strength line is
// missing or it holds more than 278 pairs.
LeagueFileData ReadLeagueFile(Rules& r, std::string_view file);

// The first twelve lines of a scorer file; stops the game when it cannot be
// read or has fewer lines.
std::array<std::string, kScorerCount> ReadScorerFile(Rules& r, std::string_view file);

// A strength line as a whole number: blanks around the digits are allowed.
// Stops the game when the text is not a whole number of -32768..32767;
// `where` names the file and line for the message.
std::int16_t StrengthValue(const std::string& text, const std::string& where);

}  // namespace quindaro
