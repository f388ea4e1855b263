// Lines that belong together written at once, and the file around them
// kept as a player meets it.

#include <algorithm>
#include <string>
#include <vector>

#include "file_lines.h"
#include "value_mutator.h"

namespace fuzzing {

namespace {

// A limit leans on other lines (the points on the matchday, a table row on
// the row above, the cup's wins on its rounds): each pass brings the lines
// the last one moved into line with the rest, and a file settles in two or
// three.
constexpr int kMostPasses = 8;

// `text` in place of a line's own: a number between the line's blanks, as
// the game frames its numbers; a word as it stands.
std::string Reframed(const std::string& line, const std::string& text)
{
    if (!WholeValue(text)) return text;
    std::size_t b = 0;
    std::size_t e = line.size();
    while (b < e && Blank(line[b])) ++b;
    while (e > b && Blank(line[e - 1])) --e;
    return line.substr(0, b) + text + line.substr(e);
}

}  // namespace

std::string WrittenTogether(const std::string& bytes, const std::vector<LineValue>& values, const FileHints& hints)
{
    const std::vector<Span> spans = SplitLines(bytes);
    std::vector<std::string> lines = Texts(bytes, spans);
    std::vector<bool> held(lines.size(), false);
    for (const LineValue& v : values) {
        if (v.line >= lines.size()) continue;
        lines[v.line] = Reframed(lines[v.line], v.text);
        held[v.line] = true;
    }
    for (int pass = 0; hints.limits && pass < kMostPasses; ++pass) {
        bool moved = false;
        for (const Limit& l : hints.limits(lines)) {
            if (l.line >= lines.size() || held[l.line] || l.lo > l.hi) continue;
            if (l.orEmpty && lines[l.line].empty()) continue;
            const auto v = WholeValue(lines[l.line]);
            if (v && *v >= l.lo && *v <= l.hi) continue;
            lines[l.line] = Reframed(lines[l.line], std::to_string(v ? std::clamp(*v, l.lo, l.hi) : l.lo));
            moved = true;
        }
        if (!moved) break;
    }
    // the lines' ends as they were
    std::string changed;
    changed.reserve(bytes.size() + 64);
    std::size_t at = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        changed.append(bytes, at, spans[i].from - at);
        changed += lines[i];
        at = spans[i].to;
    }
    changed.append(bytes, at);
    return changed;
}

}  // namespace fuzzing
