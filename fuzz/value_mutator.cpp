#include "value_mutator.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "file_lines.h"
#include "platform/text.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzzing {

namespace {

// Values a player meets somewhere in the game and the edges of what a
// computer keeps; each is also tried one below and one above.
constexpr long long kValues[] = {
    0, 1, 2, 3, 6, 7, 9, 10, 12, 17, 18, 20, 22, 30, 35, 37, 39, 45,  // counts, ages, matchdays, leagues
    99, 100, 150, 200, 255, 999, 1000, 9999, 32767, 65535,            // strengths, skills, 8 and 16 bits
    99999, 100000, 2500000, 10000000,                                 // the casino's stake, share prices, holdings
    2147483647, 4294967295, 1000000000000,                            // 32 bits, the money's ceiling
    999999999999999, 999999999999999999};                             // 15 and 18 digits
// Past what a signed 64-bit number holds, and nineteen or twenty digits.
constexpr std::string_view kLongValues[] = {"1000000000000000000", "9999999999999999999", "9223372036854775808",
                                            "18446744073709551616", "00000000000000000001"};
// What may stand where a number is expected in any file.
constexpr std::string_view kWords[] = {"", "-", "+", "x", "nan", "inf", "1e3", "0x10", "1,5", "0.5", "-0", " ", "--1"};

using Rng = std::mt19937;

template <class T, std::size_t N>
const T& Any(const T (&table)[N], Rng& rng)
{
    return table[rng() % N];
}

// A number as a player writes one: a sign, digits, one decimal mark.
bool IsNumber(std::string_view t)
{
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digit = false;
    bool mark = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digit = true;
        } else if ((t[i] == '.' || t[i] == ',') && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digit;
}

// A table value, or one beside it, of either sign.
std::string TableValue(Rng& rng)
{
    const bool negative = rng() % 4 == 0;
    if (rng() % 5 == 0) return (negative ? "-" : "") + std::string(Any(kLongValues, rng));
    const long long v = Any(kValues, rng) + static_cast<long long>(rng() % 3) - 1;
    return std::to_string(negative ? -v : v);
}

// A meaningful value in place of the number `old`; `others` are the whole
// numbers of the file's other lines.
std::string NewValue(const std::string& old, const std::vector<long long>& others, Rng& rng)
{
    const auto whole = WholeValue(old);
    switch (rng() % 5) {
    case 0: {  // a neighbour
        const long long step = rng() % 2 == 0 ? 1 : 2;
        const long long by = rng() % 2 == 0 ? step : -step;
        if (whole) return std::to_string(*whole + by);
        if (const auto d = platform::parseDecimal(old)) return platform::numText(*d + static_cast<double>(by));
        break;
    }
    case 1: {  // the sign: added, dropped or turned
        const std::string digits = old[0] == '-' || old[0] == '+' ? old.substr(1) : old;
        std::vector<std::string> turned{"-" + digits, "+" + digits, digits};
        std::erase(turned, old);
        return turned[rng() % turned.size()];
    }
    case 2:
        return TableValue(rng);
    case 3: {  // more or fewer digits
        const std::size_t widths[] = {18, 19, 20};
        switch (rng() % 4) {
        case 0: return old + static_cast<char>('0' + rng() % 10);
        case 1: return old.size() > 1 ? old.substr(0, old.size() - 1) : "0";
        case 2: return "0" + old;
        default: {
            std::string value = old;
            const std::size_t width = Any(widths, rng) + (old[0] == '-' || old[0] == '+' ? 1 : 0);
            while (value.size() < width) value += static_cast<char>('0' + rng() % 10);
            return value;
        }
        }
    }
    default:  // a multiple of another value of the file, or one beside it
        if (!others.empty()) {
            const long long w = others[rng() % others.size()];
            if (w > -1000000000000LL && w < 1000000000000LL) {
                return std::to_string(w * static_cast<long long>(1 + rng() % 3) + static_cast<long long>(rng() % 3) - 1);
            }
        }
        break;
    }
    return TableValue(rng);
}

// One of `limits`: every kind as often as another, however many lines
// hold it.
const Limit& AnyKind(const std::vector<Limit>& limits, Rng& rng)
{
    std::vector<std::string_view> kinds;
    for (const Limit& l : limits) {
        if (std::find(kinds.begin(), kinds.end(), l.what) == kinds.end()) kinds.push_back(l.what);
    }
    const std::string_view kind = kinds[rng() % kinds.size()];
    std::vector<const Limit*> same;
    for (const Limit& l : limits) {
        if (l.what == kind) same.push_back(&l);
    }
    return *same[rng() % same.size()];
}

using Edits = std::vector<std::pair<Span, std::string>>;

// The file with each line of `edits` in place of its own.
std::string Edited(const std::string& bytes, Edits edits)
{
    // from the file's end, so that the places before stay where they were
    std::sort(edits.begin(), edits.end(), [](const auto& x, const auto& y) { return x.first.from > y.first.from; });
    std::string changed = bytes;
    for (const auto& [span, text] : edits) changed = Replaced(changed, span, text);
    return changed;
}

// The ranges `of` gives on the file's lines, none when it gives none.
std::vector<Limit> RangesIn(const std::string& bytes, const std::vector<Span>& spans,
                            std::vector<Limit> (*of)(const std::vector<std::string>& lines))
{
    if (!of) return {};
    std::vector<Limit> ranges = of(Texts(bytes, spans));
    std::erase_if(ranges, [&](const Limit& l) { return l.line >= spans.size(); });
    return ranges;
}

// A limit's value just inside or just outside its range.
std::optional<std::string> AtLimit(const std::string& bytes, const std::vector<Span>& spans, const FileHints& hints,
                                   Rng& rng)
{
    const std::vector<Limit> limits = RangesIn(bytes, spans, hints.limits);
    if (limits.empty()) return std::nullopt;
    // A file past a limit stops there, whatever else changes: every such
    // line first comes back to an edge of its range.
    Edits edits;
    for (const Limit& l : limits) {
        const Span t = Trimmed(bytes, spans[l.line]);
        const auto v = WholeValue(std::string_view(bytes).substr(t.from, t.to - t.from));
        if (v && *v >= l.lo && *v <= l.hi) continue;
        if (std::any_of(edits.begin(), edits.end(), [&](const auto& e) { return e.first.from == spans[l.line].from; })) {
            continue;
        }
        edits.emplace_back(spans[l.line], std::to_string(rng() % 2 == 0 ? l.lo : l.hi));
    }
    const Limit& limit = AnyKind(limits, rng);
    const long long values[] = {limit.lo - 1, limit.lo, limit.hi, limit.hi + 1};
    std::erase_if(edits, [&](const auto& e) { return e.first.from == spans[limit.line].from; });
    edits.emplace_back(spans[limit.line], std::to_string(Any(values, rng)));
    return Edited(bytes, std::move(edits));
}

// A number line at the lowest or the highest value the reader takes there,
// or one past (or empty, where the reader takes that too). Every other
// number past its bounds first comes to the nearest edge, so that the
// reader meets the line; words stay as they are.
std::optional<std::string> AtBound(const std::string& bytes, const std::vector<Span>& spans, const FileHints& hints,
                                   Rng& rng)
{
    const std::vector<Limit> bounds = RangesIn(bytes, spans, hints.bounds);
    if (bounds.empty()) return std::nullopt;
    const Limit& bound = AnyKind(bounds, rng);
    Edits edits;
    for (const Limit& l : bounds) {
        const Span t = Trimmed(bytes, spans[l.line]);
        const auto v = platform::parseDecimal(std::string_view(bytes).substr(t.from, t.to - t.from));
        if (l.line == bound.line || !v || (*v >= static_cast<double>(l.lo) && *v <= static_cast<double>(l.hi))) {
            continue;
        }
        edits.emplace_back(spans[l.line], std::to_string(*v < static_cast<double>(l.lo) ? l.lo : l.hi));
    }
    const std::string values[] = {std::to_string(bound.lo - 1), std::to_string(bound.lo), std::to_string(bound.hi),
                                  std::to_string(bound.hi + 1), ""};
    edits.emplace_back(spans[bound.line], values[rng() % (bound.orEmpty ? 5 : 4)]);
    return Edited(bytes, std::move(edits));
}

// A new value on one line that holds a number.
std::optional<std::string> AtNumber(const std::string& bytes, const std::vector<Span>& spans, Rng& rng)
{
    std::vector<Span> numbers;
    std::vector<long long> others;
    for (const Span& s : spans) {
        const Span t = Trimmed(bytes, s);
        const std::string text = bytes.substr(t.from, t.to - t.from);
        if (!IsNumber(text)) continue;
        numbers.push_back(t);
        if (const auto w = WholeValue(text)) others.push_back(*w);
    }
    if (numbers.empty()) return std::nullopt;
    const Span at = numbers[rng() % numbers.size()];
    return Replaced(bytes, at, NewValue(bytes.substr(at.from, at.to - at.from), others, rng));
}

// Lines that belong together, changed at once: half the time all in
// agreement, half the time one a step beyond what the others allow.
std::optional<std::string> Together(const std::string& bytes, const std::vector<Span>& spans, const FileHints& hints,
                                    Rng& rng)
{
    if (!hints.together) return std::nullopt;
    const bool past = rng() % 2 == 0;
    const std::vector<LineValue> values = hints.together(Texts(bytes, spans), past, rng);
    if (values.empty()) return std::nullopt;
    return WrittenTogether(bytes, values, hints);
}

// A word on any line, or a line dropped, doubled or emptied.
std::string AtLine(const std::string& bytes, const std::vector<Span>& spans, const FileHints& hints, Rng& rng)
{
    const Span line = spans[rng() % spans.size()];
    switch (rng() % 4) {
    case 0: {
        const std::size_t n = std::size(kWords) + hints.words.size();
        const std::size_t k = rng() % n;
        return Replaced(bytes, line, std::string(k < std::size(kWords) ? kWords[k] : hints.words[k - std::size(kWords)]));
    }
    case 1: {  // dropped with its end
        std::size_t end = line.to;
        if (end < bytes.size() && bytes[end] == '\r') ++end;
        if (end < bytes.size() && bytes[end] == '\n') ++end;
        return bytes.substr(0, line.from) + bytes.substr(end);
    }
    case 2:
        return bytes.substr(0, line.from) + bytes.substr(line.from, line.to - line.from) + "\r\n" +
               bytes.substr(line.from);
    default:
        return Replaced(bytes, line, "");
    }
}

}  // namespace

std::size_t MutateValues(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const FileHints& hints)
{
    Rng rng(seed);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Span> spans = SplitLines(bytes);
    // a quarter libFuzzer's byte-wise changes, with the dictionary if any;
    // a quarter on lines that belong together where the file has them; of
    // the rest, half at a limit, where the faults lie: a player's, and
    // half as often the reader's own bounds where the fuzzer has them
    const unsigned roll = rng() % 16;
    if (spans.empty() || roll < 4) return LLVMFuzzerMutate(data, size, maxSize);
    std::optional<std::string> changed;
    if (rng() % 3 == 0) changed = Together(bytes, spans, hints, rng);
    if (!changed && roll >= 8 && roll < 10) changed = AtBound(bytes, spans, hints, rng);
    if (!changed && roll < 10) changed = AtLimit(bytes, spans, hints, rng);
    if (!changed && roll < 14) changed = AtNumber(bytes, spans, rng);
    if (!changed) changed = AtLine(bytes, spans, hints, rng);
    if (changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, changed->data(), changed->size());
    return changed->size();
}

}  // namespace fuzzing
