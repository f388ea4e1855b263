// The .kvq file read: the record, or the first line that does not fit.

#include <algorithm>
#include <cmath>
#include <optional>

#include "career/season_calendar.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_checks.h"
#include "savegame/saved_game_walk.h"

namespace quindaro {

namespace {

using namespace saved_file;

// A line that holds none of the things the game numbers or names there.
constexpr const char* kNoOption = " tiene un valor que el juego no admite";

// Reads the fields in file order and stops at the first line that does
// not fit, telling what the line holds as the player knows it, with the
// line's own text cited after.
class Reader {
public:
    // From line `from` + 1 on: the league's size is read first on its own.
    explicit Reader(const std::vector<std::string>& lines, std::size_t from = 0) : lines_(lines), at_(from) {}
    // Holds the first refusal only: refuse() returns early once it is set, and next() then hands
    // out no more lines, so every later read does nothing and the walk can run on to its end
    // without checks between fields.
    std::optional<SaveRefusal> refusal;
    bool ok() const { return !refusal; }

    // A marker line must equal `text` exactly, with no trimming or case folding; a missing line is
    // already refused by next().
    void marker(const char* text, const char* told)
    {
        const std::string* line = next();
        if (line && *line != text) refuse(told);
    }
    void text(std::string& t)
    {
        if (const std::string* line = next()) t = *line;
    }
    // The value is rounded half to even before the range test, so "2.5" reads as 2 and "3.5" as 4.
    // When it does not fit, r.told picks the message: "2" against kFlag is told as a yes-or-no
    // that is not valid, while with Told::Number a text gets NoNumber and a number past the bounds
    // gets NotValidFor.
    void whole(std::int16_t& w, Range r, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        const auto d = platform::parseDecimal(*line);
        // When the line is no number, `rounded` is only a placeholder; the `d &&` test below keeps
        // it from being stored.
        const long long rounded = d ? platform::roundHalfEven(*d) : 0;
        if (d && rounded >= r.lo && rounded <= r.hi) {
            w = static_cast<std::int16_t>(rounded);
            return;
        }
        if (r.told == Told::Said) return refuse(what);
        if (r.told == Told::YesNo) return refuse(std::string("el valor que indica si ") + what + " no es válido");
        // a choice is a number only to the file: a text is no option either
        if (r.told == Told::Choice) return refuse(what + std::string(kNoOption));
        if (!d) return refuse(what + NoNumber(what));
        refuse(what + NotValidFor(what));
    }
    void decimal(double& d, double limit, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        const auto value = number(*line, limit, what);
        if (value) d = *value;
    }
    // Takes "true" or "false" in any ASCII case, or any number, where nonzero means true: "TRUE"
    // reads as true, "0.0" as false and "-1" as true.
    void truth(bool& b, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        std::string lower = *line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        if (lower == "true") {
            b = true;
        } else if (lower == "false") {
            b = false;
        } else if (const auto d = platform::parseDecimal(*line)) {
            b = *d != 0;
        } else {
            refuse(std::string("el valor que indica si ") + what + " no es válido");
        }
    }
    // An empty line clears the value instead of refusing it; any other line must be a number
    // within plus or minus `limit`.
    void mixed(SavedMixed& m, double limit, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        if (line->empty()) {
            m.reset();
        } else if (const auto value = number(*line, limit, what)) {
            m = *value;
        }
    }
    // The bounds are tested on the unrounded number, then its floor is kept as text: "12.7"
    // becomes "12" and "-0.5" becomes "-1".
    void roundedDown(std::string& t, Bounds b, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        if (const auto value = number(*line, b.lo, b.hi, what)) t = platform::numText(platform::floorInt(*value));
    }
    // The line is kept exactly as written once it passes, so "7.0" stays "7.0" even where only
    // whole numbers go, because 7.0 equals its floor.
    void counted(std::string& t, Bounds b, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        if (auto why = NotAccepted(*line, b, what)) return refuse(what + *why);
        t = *line;
    }
    template <class E, std::size_t N>
    void word(std::string& t, const KeptWord<E> (&words)[N], Stored at, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsKept(*line, words, at)) return refuse(what + std::string(kNoOption));
        t = *line;
    }
    // A number, or one of the words the game writes in its place: a line
    // that is neither is told as no number.
    template <std::size_t N>
    void wordOrCounted(std::string& t, Bounds b, const std::string_view (&words)[N], Stored at, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        // A listed word is kept with no numeric check; a line that is neither a word nor a number
        // is told as no number, not as an option the game does not take.
        if (!IsOneOf(*line, words, at)) {
            if (!platform::parseDecimal(*line)) return refuse(what + NoNumber(what));
            if (auto why = NotAccepted(*line, b, what)) return refuse(what + *why);
        }
        t = *line;
    }
    template <std::size_t N>
    void word(std::string& t, const std::string_view (&words)[N], Stored at, const char* what)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsOneOf(*line, words, at)) return refuse(what + std::string(kNoOption));
        t = *line;
    }

private:
    // at_ moves past the line it returns, so afterwards at_ is the 1-based number of that line.
    // Running off the end refuses the line just past the last one.
    const std::string* next()
    {
        if (refusal) return nullptr;
        if (at_ >= lines_.size()) {
            refusal = SaveRefusal{static_cast<int>(at_) + 1, "falta el resto de la partida"};
            return nullptr;
        }
        return &lines_[at_++];
    }
    std::optional<double> number(const std::string& line, double limit, const char* what)
    {
        return number(line, -limit, limit, what);
    }
    // Both bounds are inclusive.
    std::optional<double> number(const std::string& line, double lo, double hi, const char* what)
    {
        const auto d = platform::parseDecimal(line);
        if (!d) {
            refuse(what + NoNumber(what));
            return std::nullopt;
        }
        if (*d < lo || *d > hi) {
            refuse(what + NotValidFor(what));
            return std::nullopt;
        }
        return d;
    }
    // The line just read, told and then cited.
    void refuse(const std::string& reason)
    {
        if (refusal) return;
        const int line = static_cast<int>(at_);
        refusal = SaveRefusal{line, reason + " " + Cited(lines_[at_ - 1])};
    }

    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

}  // namespace

std::variant<SavedGame, SaveRefusal> ParseSavedGameLines(const std::vector<std::string>& lines)
{
    if (lines.empty()) return SaveRefusal{0, "está vacío: no es una partida guardada"};
    if (lines[0] != kFirstLine) return SaveRefusal{1, "no es una partida guardada " + Cited(lines[0])};
    if (lines.size() < 632) {
        return SaveRefusal{0, "está incompleto: le falta el resto de la partida"};
    }
    // The league size fixes the length of every later block.
    SavedGame game;
    {
        Reader r(lines, 631);
        r.whole(game.lastTeamIndex, kLastIndex, kBadLeagueSize);
        if (r.refusal) return *r.refusal;
        // kLastIndex admits every index between its ends; only some of them are league sizes. For
        // example, 12 lies inside the range but is no size.
        if (!calendar::IsLeagueSize(game.lastTeamIndex)) {
            return SaveRefusal{632, std::string(kBadLeagueSize) + " " + Cited(lines[631])};
        }
    }
    // The team count is the last index plus one, for example 17 gives 18 teams.
    const int n = game.lastTeamIndex + 1;
    const int count = static_cast<int>(lines.size());
    // The generation is chosen by the total line count alone, tried from the third down to the
    // first.
    if (count == SavedLines(n, 3)) {
        game.generation = 3;
    } else if (count == SavedLines(n, 2)) {
        game.generation = 2;
    } else if (count == SavedLines(n, 1)) {
        game.generation = 1;
    } else {
        // the whole file is wrong, not a line of it
        return SaveRefusal{0,
                           "tiene " + platform::counted(count, platform::nouns::kLine) + ", pero una partida con una liga de " +
                               platform::countedAmount(n, platform::nouns::kTeam) + " tiene " + std::to_string(SavedLines(n, 1)) + ", " +
                               std::to_string(SavedLines(n, 2)) + " o " + std::to_string(SavedLines(n, 3))};
    }
    Reader reader(lines);
    Visit(game, reader, game.generation);
    if (reader.refusal) return *reader.refusal;
    // This runs only after the whole walk has succeeded, and CheckTables then sees the game as it
    // leaves here.
    StartTheNewSeasonsTable(game);
    if (auto refusal = CheckTables(game, lines)) return *refusal;
    return game;
}

std::variant<SavedGame, SaveRefusal> DecodeSavedGame(std::string_view bytes)
{
    // The size is checked before any splitting or conversion takes place.
    if (bytes.size() > kMaxSavedGameBytes) return SaveRefusal{0, "es demasiado grande"};
    auto lines = platform::splitLines(bytes);
    // Each line is converted from CP1252 to UTF-8 before parsing, so the first-line test and the
    // word lists compare UTF-8 text.
    for (auto& line : lines) line = platform::cp1252ToUtf8(line);
    return ParseSavedGameLines(lines);
}

}  // namespace quindaro
