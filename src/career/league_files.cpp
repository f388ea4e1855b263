/*
 * Reads the game's league and scorer data files from the program directory and turns their
 * alternating name and strength lines into league data. It raises a GameError with a Spanish
 * message naming the file whenever a file is missing, short, odd in length, too long or holds a
 * bad club. For faults in a single line, the message also names the 1-based line.
 */
#include "career/league_files.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "career/league.h"
#include "game/rules.h"
#include "platform/counts.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/world.h"

namespace quindaro {

namespace {

std::filesystem::path dataPath(Rules& r, std::string_view file) { return r.files.programDir / file; }

std::vector<std::string> readDataFile(Rules& r, std::string_view file, const char* kind)
{
    const auto path = dataPath(r, file);
    auto lines = platform::readTextLines(path);
    if (!lines) {
        throw platform::GameError(std::string("Falta el archivo ") + kind + " «" + path.string() +
                                  "» o no se puede abrir.");
    }
    return std::move(*lines);
}

std::string lineRef(Rules& r, std::string_view file, std::size_t index)
{
    return "Error en la línea " + std::to_string(index + 1) + " del archivo de datos «" + dataPath(r, file).string() + "»";
}

}  // namespace

// Returns the position of country in kLeagueCountries, or -1 when no entry's text matches exactly.
int LeagueCountryIndex(std::string_view country)
{
    for (int c = 0; c < kLeagueCountryCount; ++c) {
        if (kLeagueCountries[static_cast<std::size_t>(c)].text == country) return c;
    }
    return -1;
}

// Accepts only blanks or tabs around an optional sign and decimal digits; for example, " -12 "
// gives -12. An empty text or a lone sign is not a number.
std::int16_t StrengthValue(const std::string& text, const std::string& where)
{
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == e) throw platform::GameError(where + ": la fuerza «" + text + "» no es un número entero.");
    long long value = 0;
    for (; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            throw platform::GameError(where + ": la fuerza «" + text + "» no es un número entero.");
        }
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps value from overflowing. Anything above 100000 then fails the range
        // check below, even if later characters are not digits.
        if (value > 100000) break;  // far outside in any case
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        throw platform::GameError(where + ": la fuerza «" + text + "» no está entre -32.768 y 32.767.");
    }
    return static_cast<std::int16_t>(value);
}

LeagueFileData ReadLeagueFile(Rules& r, std::string_view file)
{
    const auto lines = readDataFile(r, file, "de datos");
    // Names and strengths alternate, so an odd count means the last club lacks its strength line.
    if (lines.size() % 2 != 0) {
        throw platform::GameError("El archivo de datos «" + dataPath(r, file).string() +
                                  "» está incompleto: al último equipo le falta la línea de su fuerza (el archivo tiene " +
                                  platform::countedAmount(static_cast<long long>(lines.size()), platform::nouns::kLine) + ").");
    }
    // A file with more than kMaxLeaguePairs clubs is refused as a whole rather than cut short.
    if (lines.size() > 2 * static_cast<std::size_t>(kMaxLeaguePairs)) {
        throw platform::GameError("El archivo de datos «" + dataPath(r, file).string() + "» tiene " +
                                  platform::counted(lines.size() / 2, platform::nouns::kTeam) +
                                  "; caben como máximo " +
                                  std::to_string(kMaxLeaguePairs) + ".");
    }
    LeagueFileData data;
    data.pairs = static_cast<int>(lines.size() / 2);
    for (std::size_t p = 0; p < lines.size() / 2; ++p) {
        data.names[p] = lines[2 * p];
        // Unlike StrengthValue, a strength here never fails: it is read with val, floored and
        // clamped into the 16-bit range.
        const long long strength = platform::floorInt(platform::val(lines[2 * p + 1]));
        data.strengths[p] = static_cast<int>(std::clamp<long long>(strength, INT16_MIN, INT16_MAX));
    }
    return data;
}

std::array<std::string, kScorerCount> ReadScorerFile(Rules& r, std::string_view file)
{
    const auto lines = readDataFile(r, file, "de goleadores");
    // A scorer file needs at least kScorerCount lines; a longer file keeps only the first
    // kScorerCount names.
    if (lines.size() < static_cast<std::size_t>(kScorerCount)) {
        throw platform::GameError("El archivo de goleadores «" + dataPath(r, file).string() + "» tiene solo " +
                                  platform::counted(lines.size(), platform::nouns::kLine) + "; necesita " +
                                  platform::counted(kScorerCount, platform::nouns::kName) + ".");
    }
    std::array<std::string, kScorerCount> names;
    // never past the file's end, whatever the check above lets through
    std::copy_n(lines.begin(), std::min(lines.size(), names.size()), names.begin());
    return names;
}

void LoadWorldLeagues(Rules& r)
{
    // Countries load in kLeagueCountries order, so record c belongs to country c, the same index
    // that LeagueCountryIndex returns.
    for (std::size_t c = 0; c < kLeagueCountries.size(); ++c) {
        const LeagueCountry& country = kLeagueCountries[c];
        LeagueRecord& record = r.career.world->leagues[c];
        record.name = std::string(country.text);
        record.spare = country.spare;
        record.lastTeamIndex = country.lastTeamIndex;

        const auto lines = readDataFile(r, country.leagueFile, "de datos");
        // Each club takes a name line and a strength line; lines beyond these are allowed here.
        const std::size_t needed = 2 * static_cast<std::size_t>(kWorldLeagueClubs);
        if (lines.size() < needed) {
            throw platform::GameError("El archivo de datos «" + dataPath(r, country.leagueFile).string() +
                                      "» tiene solo " + platform::counted(lines.size(), platform::nouns::kLine) +
                                      "; necesita " +
                                      platform::counted(needed, platform::nouns::kLine) + " (30 equipos con su fuerza).");
        }
        // Only the first 30 pairs: what follows serves the cup field and the pools.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kWorldLeagueClubs); ++i) {
            // Every one of the 30 may play in the first division: a club
            // without a name could not be chosen, shown or found again.
            if (lines[2 * i].find_first_not_of(" \t") == std::string::npos) {
                // A name made only of spaces and tabs counts as missing, and the line reported is
                // the name's own.
                throw platform::GameError(lineRef(r, country.leagueFile, 2 * i) + ": al equipo le falta el nombre.");
            }
            record.teams[i] = lines[2 * i];
            // The strength is parsed strictly, so a bad value stops the load with the strength
            // line's number.
            record.strengths[i] = StrengthValue(lines[2 * i + 1], lineRef(r, country.leagueFile, 2 * i + 1));
        }
    }
}

}  // namespace quindaro
