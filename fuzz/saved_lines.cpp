// A saved game's lines as the codec's own walk reads them: its bounds for
// the mutation, and each line's value as the game takes it for the check
// that a re-save keeps what the file held.

#include "saved_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>
#include <variant>

#include "life/money.h"
#include "platform/text.h"
#include "savegame/saved_field_lines.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_walk.h"
#include "savegame_layout.h"
#include "season/national_cycle.h"
#include "state/fixture.h"
#include "state/national_team.h"
#include "state/skill.h"

namespace fuzzing {

namespace {

namespace saved_file = quindaro::saved_file;
using quindaro::SavedGame;
using quindaro::SavedMixed;
using quindaro::Stored;
using saved_file::Bounds;
using saved_file::Range;

// ------------------------------------------------------------- the bounds

// The walk met line by line: each number line with the bounds its reader
// checks.
class BoundsOfLines {
public:
    std::vector<Limit> limits;

    bool ok() const { return true; }
    void marker(const char*, const char*) { ++line_; }
    void text(const std::string&) { ++line_; }
    void truth(const bool&, const char*) { ++line_; }
    void whole(const std::int16_t&, Range r, const char* what) { add(r.lo, r.hi, what, false); }
    void decimal(const double&, double limit, const char* what) { within(limit, what, false); }
    void mixed(const SavedMixed&, double limit, const char* what) { within(limit, what, true); }
    void roundedDown(const std::string&, Bounds b, const char* what)
    {
        add(std::max(b.lo, -saved_file::kLargestDecimal), std::min(b.hi, saved_file::kLargestDecimal), what, false);
    }
    void counted(const std::string&, Bounds b, const char* what) { add(b.lo, b.hi, what, b.orEmpty); }
    template <class Words>
    void word(const std::string&, const Words&, Stored, const char*)
    {
        ++line_;
    }
    template <class Words>
    void wordOrCounted(const std::string&, Bounds b, const Words&, Stored, const char* what)
    {
        add(b.lo, b.hi, what, false);
    }

private:
    // A limit on the number's size either way; a line without one takes
    // what the reader reads at all.
    void within(double limit, const char* what, bool orEmpty)
    {
        const double most = std::min(limit, saved_file::kLargestDecimal);
        add(-most, most, what, orEmpty);
    }
    void add(double lo, double hi, const char* what, bool orEmpty)
    {
        limits.push_back({line_++, static_cast<long long>(std::ceil(lo)), static_cast<long long>(std::floor(hi)), what,
                          orEmpty});
    }

    std::size_t line_ = 0;
};

// ------------------------------------------------------------ the values

// What one line holds as the game takes it; `also` another value the load
// may give it by a rule of its own. Lines of text are not read.
struct Value {
    bool read = false;
    std::string value;
    std::optional<std::string> also;
    const char* what = "";
};

std::string Text(bool b) { return b ? "True" : "False"; }
std::string Number(double d) { return platform::numText(d); }
// A whole number as the career keeps it, in an int.
std::string Whole(double d) { return platform::numText(platform::clampTo<int>(platform::roundHalfEven(d))); }

// A line's number as the reader takes it, or the line itself when it
// holds none (an empty line where one is allowed).
std::string NumberIn(const std::string& line)
{
    const auto d = platform::parseDecimal(line);
    return d ? Number(*d) : line;
}

// The walk met over a record the reader took, line by line: each line's
// value as the reader reads it, and as the load then keeps it where a
// rule of the load reads it as another (career_state.cpp).
class ValuesOfLines {
public:
    explicit ValuesOfLines(const SavedGame& s) : s_(s) {}
    std::vector<Value> values;

    bool ok() const { return true; }
    void marker(const char*, const char*) { unread(); }
    void text(const std::string&) { unread(); }
    void whole(const std::int16_t& w, Range, const char* what) { read(Number(w), what); }
    void decimal(const double& d, double, const char* what)
    {
        // the private life's bank line: every save writes the same figure
        if (&d == &s_.bank) return unread();
        read(quindaro::SavedDecimalText(d), what);
    }
    void truth(const bool& b, const char* what)
    {
        // The Champions League's points and their heading are one mark:
        // the later line's. The dive's two answers: «no» wins.
        if (&b == &s_.chpulVisible) return read(Text(s_.chpuVisible), what);
        if (&b == &s_.schalb[0]) return read(Text(s_.schalb[0] && !s_.schalb[1]), what);
        read(Text(b), what);
    }
    void mixed(const SavedMixed& m, double, const char* what)
    {
        // The coach's charge reads 0 when empty.
        if (&m == &s_.fitge) return read(quindaro::SavedDecimalText(m.value_or(0)), what);
        if (!m) return read("", what);
        read(quindaro::SavedDecimalText(*m), what);
    }
    void roundedDown(const std::string& t, Bounds, const char* what)
    {
        if (&t == &s_.skills[kTotal]) return unread();  // the six's sum, not kept
        read(NumberIn(t), what);
    }
    void counted(const std::string& t, Bounds, const char* what)
    {
        if (&t == &s_.nT[kTotal]) return unread();  // the six's sum, not kept
        // The club's strength and the second legs due are whole in play: a
        // fraction rounds down for the one and up for the other.
        const auto d = platform::parseDecimal(t);
        if (d && &t == &s_.altst) return read(Whole(std::floor(*d)), what);
        if (d && &t == &s_.uefavar) return read(Whole(std::ceil(*d)), what);
        read(NumberIn(t), what);
        // The fortune's points are scored anew on a load when the life
        // or the money is not a fresh career's.
        if (&t == &s_.scve) {
            const double fortune = quindaro::KeptAmount(platform::val(s_.money[3]));
            values.back().also = Number(static_cast<double>(platform::roundHalfEven(fortune / 10000)));
        }
    }
    template <class E, std::size_t N>
    void word(const std::string& t, const quindaro::KeptWord<E> (&words)[N], Stored at, const char* what)
    {
        const auto kept = quindaro::ValueOf(words, quindaro::NowSaid(t, at));
        read(kept ? quindaro::WordOf(words, *kept) : t, what);
        // An older game's World Cup heading of a Copa América match, in
        // the summer that closes a Copa América season.
        if constexpr (std::is_same_v<E, quindaro::NextMatchKind>) {
            if (kept == quindaro::NextMatchKind::WorldCup && CopaAmericaSummer()) {
                values.back().also = quindaro::WordOf(words, quindaro::NextMatchKind::CopaAmerica);
            }
        } else if constexpr (std::is_same_v<E, quindaro::SheetVenue>) {
            if (kept == quindaro::SheetVenue::WorldCupStadium && CopaAmericaSummer()) {
                values.back().also = quindaro::WordOf(words, quindaro::SheetVenue::CopaAmericaStadium);
            }
        }
    }
    template <std::size_t N>
    void word(const std::string& t, const std::string_view (&)[N], Stored at, const char* what)
    {
        read(quindaro::NowSaid(t, at), what);
    }
    // Any of the words the game writes in place of the number is none.
    template <std::size_t N>
    void wordOrCounted(const std::string& t, Bounds, const std::string_view (&words)[N], Stored at, const char* what)
    {
        read(saved_file::IsOneOf(t, words, at) ? "(a word, no number)" : NumberIn(t), what);
    }

private:
    static constexpr auto kTotal = static_cast<std::size_t>(quindaro::Skill::Total);

    void read(std::string value, const char* what) { values.push_back({true, std::move(value), std::nullopt, what}); }
    void unread() { values.emplace_back(); }
    bool CopaAmericaSummer() const
    {
        const auto season = static_cast<int>(platform::val(s_.saison));
        return quindaro::NationalCompetitionCycle(season - 1, s_.americanNation != 0) ==
               quindaro::NationalCompetition::CopaAmerica;
    }

    const SavedGame& s_;
};

std::vector<Value> ValuesOf(const SavedGame& s)
{
    ValuesOfLines v(s);
    saved_file::Visit(s, v, s.generation);
    return std::move(v.values);
}

// For each line of a file of `clubs` clubs and `generation`, the line
// (from 0) of the re-save, always of the latest generation, that holds
// the same field; -1 for a marker.
const std::vector<int>& ResavedLines(int clubs, int generation)
{
    static std::map<std::pair<int, int>, std::vector<int>> cache;
    auto [at, fresh] = cache.try_emplace({clubs, generation});
    if (!fresh) return at->second;
    SavedGame shape;
    shape.lastTeamIndex = static_cast<std::int16_t>(clubs - 1);
    shape.List3.resize(static_cast<std::size_t>(clubs));
    shape.List4.resize(static_cast<std::size_t>(clubs));
    shape.table.resize(static_cast<std::size_t>(clubs));
    const auto file = quindaro::SavedFieldLines(shape, generation);
    const auto resaved = quindaro::SavedFieldLines(shape, 3);
    for (const void* field : file) {
        const auto j = std::find(resaved.begin(), resaved.end(), field);
        at->second.push_back(field && j != resaved.end() ? static_cast<int>(j - resaved.begin()) : -1);
    }
    return at->second;
}

std::string Cited(const std::vector<std::string>& lines, std::size_t k)
{
    return "line " + std::to_string(k + 1) + " «" + (k < lines.size() ? lines[k] : std::string()) + "»";
}

}  // namespace

std::vector<Limit> WalkBounds(const std::vector<std::string>& lines)
{
    const Layout* layout = LayoutOf(lines);
    if (!layout) return {};
    BoundsOfLines bounds;
    saved_file::Visit(layout->shape(), bounds, layout->generation());
    return std::move(bounds.limits);
}

std::optional<std::string> DroppedValue(const std::string& loaded, const std::string& resaved)
{
    auto a = quindaro::DecodeSavedGame(loaded);
    auto b = quindaro::DecodeSavedGame(resaved);
    if (!std::holds_alternative<SavedGame>(a)) return "the file loaded is one the reader refuses";
    if (!std::holds_alternative<SavedGame>(b)) return "the re-save is one the reader refuses";
    const SavedGame& file = std::get<SavedGame>(a);
    const SavedGame& again = std::get<SavedGame>(b);
    if (file.lastTeamIndex != again.lastTeamIndex) return "the re-save holds another league size";
    const std::vector<Value> before = ValuesOf(file);
    const std::vector<Value> after = ValuesOf(again);
    const std::vector<int>& to = ResavedLines(file.lastTeamIndex + 1, file.generation);
    auto linesOf = [](const std::string& bytes) {
        auto lines = platform::splitLines(bytes);
        for (auto& line : lines) line = platform::cp1252ToUtf8(line);
        return lines;
    };
    const auto fileLines = linesOf(loaded);
    const auto againLines = linesOf(resaved);
    for (std::size_t k = 0; k < before.size() && k < to.size(); ++k) {
        const Value& was = before[k];
        if (!was.read || to[k] < 0 || static_cast<std::size_t>(to[k]) >= after.size()) continue;
        const std::size_t j = static_cast<std::size_t>(to[k]);
        const Value& now = after[j];
        if (now.value == was.value || (was.also && now.value == *was.also)) continue;
        return std::string(was.what) + ": the file's " + Cited(fileLines, k) + " reads «" + was.value +
               "», the re-save's " + Cited(againLines, j) + " reads «" + now.value + "»";
    }
    return std::nullopt;
}

}  // namespace fuzzing
