#include "qt/spelling.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text.h"

namespace spelling {

namespace {

// One character of UTF-8 text: its code point and length; a broken byte
// reads as U+FFFD, a letter of no language, so it shows in the check.
char32_t Decode(const std::string& s, std::size_t i, std::size_t& len)
{
    const auto b = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b < 0x80) return b;
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0xFFFD;
    char32_t cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (c & 0x3F);
    }
    len = n;
    return cp;
}

bool IsLetter(char32_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c == 0xAA || c == 0xBA) return true;  // ª º, as in "nº"
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Whether a letter or digit stands at byte i, or ends right before it.
bool LetterAt(const std::string& s, std::size_t i)
{
    if (i >= s.size()) return false;
    std::size_t len = 0;
    const char32_t c = Decode(s, i, len);
    return IsLetter(c) || IsDigit(c);
}
bool LetterBefore(const std::string& s, std::size_t i)
{
    if (i == 0) return false;
    std::size_t start = i - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return LetterAt(s, start);
}


// The goal shout, stretched as far as the crowd likes: "Gool", "GOOOOL".
bool IsGoalShout(const std::string& w)
{
    if (w.size() < 4 || (w[0] != 'G' && w[0] != 'g')) return false;
    std::size_t i = 1;
    while (i < w.size() && (w[i] == 'o' || w[i] == 'O')) ++i;
    if (i < 3 || i == w.size()) return false;
    while (i < w.size() && (w[i] == 'l' || w[i] == 'L')) ++i;
    return i == w.size();
}

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file of its own in the temporary folder, removed when done.
struct TempFile {
    std::filesystem::path path;
    TempFile()
    {
        std::string name = (std::filesystem::temp_directory_path() / "quindaro-spelling-XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd >= 0) {
            close(fd);
            path = name;
        }
    }
    ~TempFile()
    {
        if (!path.empty()) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
};

// Words the dictionary must know, and one it must not: a dictionary that
// is missing or reads another encoding fails here, not on the game's texts.
constexpr const char* kSureWords[] = {"después", "campeón", "añadir", "vergüenza", "qué"};
constexpr const char* kSureMistake = "entrandor";

}  // namespace

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> out;
    std::string word;
    bool number = false;
    auto end = [&] {
        if (!word.empty() && !number) out.push_back(word);
        word.clear();
        number = false;
    };
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
        const char32_t c = Decode(text, i, len);
        if (IsLetter(c) || c == 0xFFFD) {
            word.append(text, i, len);
        } else if (IsDigit(c)) {
            word.push_back(char(c));
            number = true;
        } else if ((c == '.' || c == ',') && number && i + 1 < text.size() && IsDigit(char32_t(text[i + 1]))) {
            word.push_back(char(c));  // 1.000, 2,5
        } else {
            end();
        }
    }
    end();
    return out;
}

SourceText ReadSource(const std::string& src)
{
    SourceText out;
    int line = 1;
    bool lineStart = true;
    // Where the code stands since the last literal: right after it (only
    // blanks and comments between), or in a sum of texts that it opened
    // ("¡" + club + " es el mejor!"), which the next literal joins.
    enum class Join { None, Adjacent, Plus, Operand } join = Join::None;
    int depth = 0;  // brackets open in the sum's operand
    auto keep = [&](int at, const std::string& text) {
        if (join == Join::Adjacent && !out.literals.empty()) {
            out.literals.back().text += text;
        } else if (join == Join::Plus && depth == 0 && !out.literals.empty()) {
            out.literals.back().text += " " + text;
        } else {
            out.literals.push_back({at, text});
        }
        join = Join::Adjacent;
        depth = 0;
    };
    // Code between literals: a sum goes on through "+" and its operands.
    auto code = [&](char c, bool name) {
        const bool inSum = join == Join::Plus || join == Join::Operand;
        if (c == '+' && depth == 0 && (join == Join::Adjacent || join == Join::Operand)) {
            join = Join::Plus;
        } else if (inSum && (name || c == '.' || c == ':' || c == '>' || (c == '-' && depth == 0))) {
            join = Join::Operand;
        } else if (inSum && (c == '(' || c == '[')) {
            ++depth;
            join = Join::Operand;
        } else if (inSum && depth > 0) {
            if (c == ')' || c == ']') --depth;
            join = Join::Operand;
        } else {
            join = Join::None;
        }
    };
    std::size_t i = 0;
    const std::size_t n = src.size();
    auto toLineEnd = [&] {
        const std::size_t e = src.find('\n', i);
        i = e == std::string::npos ? n : e;
    };
    auto skipTo = [&](const std::string& mark) {  // past the mark, counting lines
        const std::size_t e = src.find(mark, i);
        const std::size_t stop = e == std::string::npos ? n : e + mark.size();
        for (; i < stop; ++i) line += src[i] == '\n';
    };
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        const bool atLineStart = lineStart;
        lineStart = false;
        // A directive's text (an include, the compiler's #error for a
        // developer) is no prose the player reads.
        if ((atLineStart && c == '#') ||
            (c == '/' && i + 1 < n && src[i + 1] == '/')) {
            toLineEnd();
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            skipTo("*/");
            continue;
        }
        const bool identBefore = i > 0 && isNameChar(src[i - 1]);
        if (c == 'R' && i + 1 < n && src[i + 1] == '"' &&
            (!identBefore || src[i - 1] == '8' || src[i - 1] == 'u' || src[i - 1] == 'U' || src[i - 1] == 'L')) {
            const int at = line;
            const std::size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t e = src.find(close, open);
            const std::size_t stop = e == std::string::npos ? n : e;
            std::string text = src.substr(open + 1, stop - open - 1);
            i = open + 1;
            skipTo(close);
            for (char& t : text) t = t == '\n' || t == '\r' || t == '\t' ? ' ' : t;
            keep(at, text);
            continue;
        }
        if (c == '"') {
            const int at = line;
            std::string text;
            for (++i; i < n && src[i] != '"' && src[i] != '\n'; ++i) {
                if (src[i] != '\\' || i + 1 >= n) {
                    text.push_back(src[i]);
                    continue;
                }
                const char e = src[++i];
                if (e == '"' || e == '\\' || e == '\'') {
                    text.push_back(e);
                } else {
                    text.push_back(' ');
                    if (e == 'x') {
                        while (i + 1 < n && std::isxdigit(static_cast<unsigned char>(src[i + 1]))) ++i;
                    }
                }
            }
            ++i;
            keep(at, text);
            continue;
        }
        if (c == '\'') {
            if (identBefore) {  // a digit separator: 1'000
                ++i;
                continue;
            }
            for (++i; i < n && src[i] != '\'' && src[i] != '\n'; ++i) i += src[i] == '\\';
            ++i;
            code(c, true);
            continue;
        }
        if (isNameChar(c) && !identBefore) {
            const std::size_t from = i;
            while (i < n && isNameChar(src[i])) ++i;
            if (!std::isdigit(static_cast<unsigned char>(c))) out.names.insert(src.substr(from, i - from));
            code(c, true);
            continue;
        }
        code(c, false);
        ++i;
    }
    std::erase_if(out.literals, [](const Literal& l) { return Words(l.text).empty(); });
    return out;
}

void Check::add(const std::string& text, const std::string& place)
{
    if (!Words(text).empty()) texts_[text].insert(place);
}

void Check::addWhole(const std::string& text, const std::string& place)
{
    add(text, place);
    auto count = [&](const char* mark) {
        std::size_t n = 0;
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++n;
        return n;
    };
    // "¡¡GOOOL!!" is right; "GOOOL!!" and "¿Qué tal?" with a "?" more are not.
    const bool question = count("?") > count("¿"), exclamation = count("!") > count("¡");
    if (!question && !exclamation) return;
    // The text goes with its place: a mark is not a word to search for.
    constexpr std::size_t kShown = 70;
    std::string shown = text.substr(0, kShown);
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    for (char& c : shown) c = c == '\n' || c == '\r' ? ' ' : c;
    const std::string at = place + " «" + shown + (text.size() > kShown ? "…»" : "»");
    if (question) unopened_["¿"].insert(at);
    if (exclamation) unopened_["¡"].insert(at);
}

void Check::allowName(const std::string& name)
{
    const auto words = Words(name);
    if (words.empty()) return;
    auto& names = names_[words.front()];
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string Check::withoutNames(const std::string& text) const
{
    std::string out = text;
    // A file's path, from the "/" that opens it to the next blank.
    for (std::size_t at = out.find('/'); at != std::string::npos; at = out.find('/', at + 1)) {
        if (LetterBefore(out, at)) continue;
        const std::size_t end = out.find_first_of(" \n", at);
        out.replace(at, (end == std::string::npos ? out.size() : end) - at, " ");
    }
    if (names_.empty()) return out;
    for (const auto& w : Words(out)) {
        const auto it = names_.find(w);
        if (it == names_.end()) continue;
        for (const auto& name : it->second) {
            for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1)) {
                if (!LetterBefore(out, at) && !LetterAt(out, at + name.size())) out.replace(at, name.size(), " ");
            }
        }
    }
    return out;
}

std::map<std::string, std::set<std::string>> Check::unknown(std::string& error) const
{
    std::map<std::string, std::set<std::string>> out = unopened_;
    std::map<std::string, std::set<std::string>> byWord;  // the places
    for (const auto& [text, places] : texts_) {
        for (const auto& w : Words(withoutNames(text))) byWord[w].insert(places.begin(), places.end());
    }
    std::vector<std::string> asked;
    for (const auto& [w, places] : byWord) {
        // A letter alone is an initial, a group or the sign in "1024 x 768".
        const bool letter = w.size() == 1 || (w.size() == 2 && static_cast<unsigned char>(w[0]) >= 0xC0);
        if (!letter && !allowed_.count(w) && !IsGoalShout(w)) asked.push_back(w);
    }
    TempFile words, errors;
    if (words.path.empty() || errors.path.empty()) {
        error = "no temporary file for the word list";
        return out;
    }
    {
        std::ofstream f(words.path, std::ios::binary);
        for (const char* w : kSureWords) f << w << '\n';
        f << kSureMistake << '\n';
        for (const auto& w : asked) f << w << '\n';
    }
    const std::string command = "hunspell -d es_ES -i utf-8 -l < '" + words.path.string() + "' 2> '" +
                                errors.path.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot start hunspell";
        return out;
    }
    std::set<std::string> flagged;
    std::string lineText;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) {
        lineText += buf;
        if (lineText.empty() || lineText.back() != '\n') continue;
        lineText.pop_back();
        if (!lineText.empty()) flagged.insert(lineText);
        lineText.clear();
    }
    const int status = pclose(pipe);
    const std::string hint = "\nThe spelling check needs hunspell and its Spanish dictionary: the Debian packages "
                             "hunspell and hunspell-es (scripts/install-deps installs them).";
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "hunspell -d es_ES did not run (exit status " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "): " + ReadAll(errors.path) + hint;
        return out;
    }
    for (const char* w : kSureWords) {
        if (flagged.count(w)) {
            error = std::string("hunspell's es_ES dictionary does not know \"") + w +
                    "\": it is missing or does not read UTF-8." + hint;
            return out;
        }
    }
    if (!flagged.count(kSureMistake)) {
        error = std::string("hunspell's es_ES dictionary takes \"") + kSureMistake + "\" for a word." + hint;
        return out;
    }
    flagged.erase(kSureMistake);
    for (const auto& w : asked) {
        if (flagged.count(w) || rejected_.count(w)) out[w] = byWord.at(w);
    }
    // hunspell may part a word further than we do; its parts then count for it.
    for (const auto& f : flagged) {
        if (out.count(f)) continue;
        for (const auto& w : asked) {
            if (w.find(f) != std::string::npos) out[w] = byWord.at(w);
        }
    }
    return out;
}

std::map<std::string, std::set<std::string>> Check::shownTexts() const
{
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [text, places] : texts_) out[withoutNames(text)].insert(places.begin(), places.end());
    return out;
}

std::string Check::report(std::string& error) const
{
    const auto bad = unknown(error);
    if (!error.empty() || bad.empty()) return "";
    // One line per word, in the order of its first place, so a screen's or
    // a table's words stand together.
    std::multimap<std::string, std::string> lines;
    for (const auto& [word, places] : bad) {
        const std::size_t kShownPlaces = unopened_.count(word) ? 20 : 3;
        std::string line = "  \"" + word + "\" at ";
        std::size_t k = 0;
        for (const auto& p : places) {
            if (k == kShownPlaces) break;
            line += (k++ ? "; " : "") + p;
        }
        if (places.size() > kShownPlaces) line += "; and " + std::to_string(places.size() - kShownPlaces) + " more";
        lines.emplace(*places.begin(), line + "\n");
    }
    std::string out = std::to_string(bad.size()) + " words unknown to hunspell's Spanish dictionary" +
                      (unopened_.empty() ? "" : " (\"¿\", \"¡\": a question or exclamation without its opening mark)") +
                      ":\n";
    for (const auto& [first, line] : lines) out += line;
    return out;
}

void AllowDataFileNames(Check& check, const std::string& assetsDir)
{
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fussball.", 0) == 0 || name.rfind("torj.", 0) == 0 || name == "score.high") {
            for (const auto& line : platform::splitLines(platform::cp1252ToUtf8(ReadAll(entry.path())))) {
                check.allowName(line);
            }
        }
    }
}

void AllowGameWords(Check& check)
{
    const char* const words[] = {
        // the game's own name
        "Quindaro",
        // people who give paid lessons, and a shop's brand
        "Belcastro", "Almansilla", "Montecarmelo", "Ferrocal", "Anselmo", "Tarrazuela", "Relvano",
        // shares on the depot
        "Varelt", "IV", "DDM", "MMW",
        // competitions
        "UEFA", "Intertoto", "Eurocopa",
        // the clubs' abbreviations that tell their article: Sociedad Deportiva, Unió Esportiva
        "SD", "UE",
        // abbreviations as Spanish writes them: television, euro, pixels, "sub-21",
        // a tournament board's score decided on penalties, «3-2 (pen.)»
        "TV", "EUR", "px", "sub", "pen",
        // the saved game's first line, named when a file is refused
        "KWP",
        // right Spanish the dictionary lacks
        "líbero", "autogoles", "televisora", "practíquelo", "Tuercebotas", "pachangas",
        // first words of clubs named after a feminine noun
        "SD", "UE", "Virtus", "Polisportiva",
    };
    for (const char* w : words) check.allow(w);
    // Club names' words from other languages that the dictionary takes:
    // the game's own texts never say them.
    for (const char* w : {"Sport", "Union", "Bay", "Hill", "Saint", "Calcio", "Entente"}) check.reject(w);
}

}  // namespace spelling
