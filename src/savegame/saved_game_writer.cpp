// The .kvq file written: every field as the reader takes it again, and
// the line each field of the record stands on.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text.h"
#include "savegame/saved_field_lines.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_walk.h"

namespace quindaro {

namespace {

using namespace saved_file;

std::string framed(const std::string& number) { return (number[0] == '-' ? number : " " + number) + " "; }

class Writer {
public:
    std::vector<std::string> lines;
    // Values brought into the reader's range: play never needs it.
    int guarded = 0;
    bool ok() const { return true; }
    void marker(const char* text, const char*) { lines.emplace_back(text); }
    void text(const std::string& t)
    {
        // A line end inside a value would shift every later line.
        std::string line = t;
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        lines.push_back(std::move(line));
    }
    // Within the range the reader takes, so a save always loads again.
    void whole(std::int16_t w, Range r, const char*) { lines.push_back(framed(std::to_string(guard<int>(w, r.lo, r.hi)))); }
    void decimal(double d, double limit, const char*) { lines.push_back(framed(SavedDecimalText(guard(d, -limit, limit)))); }
    void truth(bool b, const char*) { lines.emplace_back(b ? "True" : "False"); }
    void mixed(const SavedMixed& m, double limit, const char*)
    {
        lines.push_back(m ? framed(SavedDecimalText(guard(*m, -limit, limit))) : std::string());
    }
    // Written as the reader will take it: rounded down, so a fraction on
    // the screen never makes the loaded career differ from the saved one.
    void roundedDown(const std::string& t, Bounds b, const char*)
    {
        lines.push_back(platform::numText(guard(std::floor(platform::val(t)), std::max(b.lo, -kLargestDecimal),
                                                std::min(b.hi, kLargestDecimal))));
    }
    // The screen's text when the reader takes it; else the number nearest
    // to what the game reads in it (a text without one reads 0), so a save
    // always loads again.
    void counted(const std::string& t, Bounds b, const char*)
    {
        if (Accepted(t, b)) return text(t);
        ++guarded;
        double value = platform::val(t);
        if (b.whole) value = std::floor(value);
        lines.push_back(platform::numText(std::clamp(value, b.lo, b.hi)));
    }
    // A kept word stays; any other text becomes the table's first word.
    template <class E, std::size_t N>
    void word(const std::string& t, const KeptWord<E> (&words)[N], Stored at, const char*)
    {
        if (IsKept(t, words, at)) return text(t);
        ++guarded;
        text(words[0].word);
    }
    // A word the reader takes stays; any other text becomes the first word.
    template <std::size_t N>
    void wordOrCounted(const std::string& t, Bounds b, const std::string_view (&words)[N], Stored at, const char* what)
    {
        if (IsOneOf(t, words, at)) return text(t);
        if (!platform::readsAsNumber(t)) {
            ++guarded;
            return text(std::string(words[0]));
        }
        counted(t, b, what);
    }
    // A word the reader takes stays; any other text becomes the first word.
    template <std::size_t N>
    void word(const std::string& t, const std::string_view (&words)[N], Stored at, const char*)
    {
        if (IsOneOf(t, words, at)) return text(t);
        ++guarded;
        text(std::string(words[0]));
    }

private:
    template <class T>
    T guard(T value, T lo, T hi)
    {
        const T kept = std::clamp(value, lo, hi);
        if (kept != value) ++guarded;
        return kept;
    }
};

// ---------------------------------------------------------------- locating

// Meets the fields in file order and keeps, for each line, the field it
// holds; a marker's line holds none.
class Locator {
public:
    std::vector<const void*> fields;
    bool ok() const { return true; }
    void marker(const char*, const char*) { fields.push_back(nullptr); }
    template <class T, class... Rest>
    void text(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void whole(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void counted(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void decimal(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void truth(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void mixed(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void roundedDown(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void word(const T& t, const Rest&...) { fields.push_back(&t); }
    template <class T, class... Rest>
    void wordOrCounted(const T& t, const Rest&...) { fields.push_back(&t); }
};

}  // namespace

std::string SavedDecimalText(double value)
{
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -kLargestDecimal, kLargestDecimal);
    auto digits = [](const std::string& s) { return std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, r.ptr);
    if (digits(text) > 15) {
        const auto point = text.find('.');
        const long whole = digits(text.substr(0, point));
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, static_cast<int>(std::max(0L, 15 - whole)));
        text.assign(buf, r.ptr);
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    if (text == "-0") text = "0";
    return text;
}

std::string FramedNumber(double value) { return framed(SavedDecimalText(value)); }

std::vector<std::string> SavedGameLines(const SavedGame& game, int* guarded)
{
    Writer w;
    Visit(game, w, 3);
    if (guarded) *guarded = w.guarded;
    return std::move(w.lines);
}

std::vector<const void*> SavedFieldLines(const SavedGame& shape, int generation)
{
    Locator locator;
    Visit(shape, locator, generation);
    return std::move(locator.fields);
}

std::string EncodeSavedGame(const SavedGame& game)
{
    std::string bytes;
    for (const auto& line : SavedGameLines(game)) {
        bytes += platform::utf8ToCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace quindaro
