#pragma once
// A file's lines as the fuzzers' mutations see them: where each stands in
// the bytes (so that a change keeps the other lines and their ends as they
// are), and the whole number one holds.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// A line's text, without its end: CR LF, CR or LF, as the game splits.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
};

inline std::vector<Span> SplitLines(std::string_view bytes)
{
    std::vector<Span> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back({from, i});
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        from = i + 1;
    }
    if (from < bytes.size()) lines.push_back({from, bytes.size()});
    return lines;
}

inline bool Blank(char c) { return c == ' ' || c == '\t'; }

// The part of a line between its blanks.
inline Span Trimmed(std::string_view bytes, Span line)
{
    while (line.from < line.to && Blank(bytes[line.from])) ++line.from;
    while (line.to > line.from && Blank(bytes[line.to - 1])) --line.to;
    return line;
}

// The whole number between a line's blanks; nothing for a word, a
// fraction or more than 18 digits.
inline std::optional<long long> WholeValue(std::string_view line)
{
    std::size_t b = 0;
    std::size_t e = line.size();
    while (b < e && Blank(line[b])) ++b;
    while (e > b && Blank(line[e - 1])) --e;
    const bool negative = b < e && line[b] == '-';
    if (b < e && (line[b] == '-' || line[b] == '+')) ++b;
    if (b == e || e - b > 18) return std::nullopt;
    long long v = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (line[i] < '0' || line[i] > '9') return std::nullopt;
        v = v * 10 + (line[i] - '0');
    }
    return negative ? -v : v;
}

inline std::string Replaced(const std::string& bytes, Span span, const std::string& text)
{
    return bytes.substr(0, span.from) + text + bytes.substr(span.to);
}

// The lines' texts, without their ends.
inline std::vector<std::string> Texts(const std::string& bytes, const std::vector<Span>& spans)
{
    std::vector<std::string> lines;
    lines.reserve(spans.size());
    for (const Span& s : spans) lines.push_back(bytes.substr(s.from, s.to - s.from));
    return lines;
}

}  // namespace fuzzing
