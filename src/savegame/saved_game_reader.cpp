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

// " ni «-» ni una línea vacía": the words the line could hold instead.
template <std::size_t N>
std::string WordsNamed(const std::string_view (&words)[N])
{
    std::string out;
    for (std::string_view word : words) {
        out += word.empty() ? std::string(" ni una línea vacía") : " ni «" + std::string(word) + "»";
    }
    return out;
}

// "«*», «conseguida» ni «no conseguida»": the words a line may hold.
template <class E, std::size_t N>
std::string WordsListed(const KeptWord<E> (&words)[N])
{
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += i + 1 == N ? " ni " : ", ";
        out += *words[i].word == '\0' ? std::string("una línea vacía") : "«" + std::string(words[i].word) + "»";
    }
    return out;
}

class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
    std::optional<SaveRefusal> refusal;
    bool ok() const { return !refusal; }

    void marker(const char* text)
    {
        const std::string* line = next();
        if (line && *line != text) refuse("se esperaba «" + std::string(text) + "», pero pone " + QuotedLine(*line));
    }
    void text(std::string& t)
    {
        if (const std::string* line = next()) t = *line;
    }
    void whole(std::int16_t& w, Range r)
    {
        const std::string* line = next();
        if (!line) return;
        const auto d = platform::parseDecimal(*line);
        if (!d) return refuse(QuotedLine(*line) + " no es un número");
        const long long rounded = platform::roundHalfEven(*d);
        if (rounded < r.lo || rounded > r.hi) {
            return refuse(QuotedLine(*line) + OutOfRange(static_cast<double>(r.lo), static_cast<double>(r.hi)));
        }
        w = static_cast<std::int16_t>(rounded);
    }
    void decimal(double& d, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        const auto value = number(*line, limit);
        if (value) d = *value;
    }
    void truth(bool& b)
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
            refuse(QuotedLine(*line) + " no es «True» ni «False»");
        }
    }
    void mixed(SavedMixed& m, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        if (line->empty()) {
            m.reset();
        } else if (const auto value = number(*line, limit)) {
            m = *value;
        }
    }
    void roundedDown(std::string& t, double limit)
    {
        const std::string* line = next();
        if (!line) return;
        if (const auto value = number(*line, limit)) t = platform::numText(platform::floorInt(*value));
    }
    void counted(std::string& t, Bounds b)
    {
        const std::string* line = next();
        if (!line) return;
        if (auto why = NotAccepted(*line, b)) return refuse(QuotedLine(*line) + *why);
        t = *line;
    }
    template <class E, std::size_t N>
    void word(std::string& t, const KeptWord<E> (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsKept(*line, words, at)) return refuse(QuotedLine(*line) + " no es " + WordsListed(words));
        t = *line;
    }
    template <std::size_t N>
    void wordOrCounted(std::string& t, Bounds b, const std::string_view (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsOneOf(*line, words, at)) {
            if (!platform::parseDecimal(*line)) return refuse(QuotedLine(*line) + " no es un número" + WordsNamed(words));
            if (auto why = NotAccepted(*line, b)) return refuse(QuotedLine(*line) + *why);
        }
        t = *line;
    }
    template <std::size_t N>
    void word(std::string& t, const std::string_view (&words)[N], Stored at)
    {
        const std::string* line = next();
        if (!line) return;
        if (!IsOneOf(*line, words, at)) return refuse(QuotedLine(*line) + " no es" + WordsNamed(words).substr(3));
        t = *line;
    }

private:
    const std::string* next()
    {
        if (refusal) return nullptr;
        if (at_ >= lines_.size()) {
            refusal = SaveRefusal{static_cast<int>(at_) + 1, "falta el resto de la partida"};
            return nullptr;
        }
        return &lines_[at_++];
    }
    std::optional<double> number(const std::string& line, double limit)
    {
        const auto d = platform::parseDecimal(line);
        if (!d) {
            refuse(QuotedLine(line) + " no es un número");
            return std::nullopt;
        }
        if (std::fabs(*d) > limit) {
            refuse(QuotedLine(line) + " es una cantidad demasiado grande");
            return std::nullopt;
        }
        return d;
    }
    void refuse(const std::string& reason)
    {
        if (!refusal) refusal = SaveRefusal{static_cast<int>(at_), reason};
    }

    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

}  // namespace

std::variant<SavedGame, SaveRefusal> ParseSavedGameLines(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != kFirstLine) return SaveRefusal{1, "la primera línea no es «KWP»"};
    if (lines.size() < 632) {
        return SaveRefusal{static_cast<int>(lines.size()) + 1, "falta el resto de la partida"};
    }
    // The league size fixes the length of every later block.
    SavedGame game;
    {
        std::vector<std::string> one{lines[631]};
        Reader r(one);
        r.whole(game.lastTeamIndex, kLastIndex);
        if (r.refusal) return SaveRefusal{632, r.refusal->reason};
        if (!calendar::IsLeagueSize(game.lastTeamIndex)) {
            return SaveRefusal{632, kNoSuchLeagueSize};
        }
    }
    const int n = game.lastTeamIndex + 1;
    const int count = static_cast<int>(lines.size());
    if (count == SavedLines(n, 3)) {
        game.generation = 3;
    } else if (count == SavedLines(n, 2)) {
        game.generation = 2;
    } else if (count == SavedLines(n, 1)) {
        game.generation = 1;
    } else {
        return SaveRefusal{std::min(count, SavedLines(n, 3)) + 1,
                           "el archivo tiene " + platform::counted(count, platform::nouns::kLine) + ", pero una partida con una liga de " +
                               platform::counted(n, platform::nouns::kTeam) + " tiene " + std::to_string(SavedLines(n, 1)) + ", " +
                               std::to_string(SavedLines(n, 2)) + " o " + std::to_string(SavedLines(n, 3))};
    }
    Reader reader(lines);
    Visit(game, reader, game.generation);
    if (reader.refusal) return *reader.refusal;
    StartTheNewSeasonsTable(game);
    if (auto refusal = CheckTables(game, lines)) return *refusal;
    return game;
}

std::variant<SavedGame, SaveRefusal> DecodeSavedGame(std::string_view bytes)
{
    if (bytes.size() > kMaxSavedGameBytes) return SaveRefusal{0, "es demasiado grande"};
    auto lines = platform::splitLines(bytes);
    for (auto& line : lines) line = platform::cp1252ToUtf8(line);
    return ParseSavedGameLines(lines);
}

}  // namespace quindaro
