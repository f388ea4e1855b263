/*
 * Reads the style sheet docs/style.md once and checks shown texts against it. ReadSheet splits the
 * markdown into lines, knows four tables by their heading rows, and collects variety and glossary
 * rules, competition names and pending pieces, noting any malformed rows. StyleSheet keeps that
 * parse in a function-local static that Variety, Glossary and the checks all share. Find matches
 * rule forms against a text's words, and MisspeltCompetitions finds names written in other cases.
 * WithoutPending blanks waiting pieces before either check runs, and Report and CompetitionReport
 * group findings by form or name through Listed.
 */
#include "qt/spain_words.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qt/spelling.h"
#include "support/source_paths.h"

namespace spain_words {

namespace {

// Lower case of ASCII and of the accented capitals of Latin-1 (Á → á, Ñ → ñ).
std::string Lower(const std::string& s)
{
    std::string out = s;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        // ASCII capitals become lower case by adding 32, so 'A' (65) becomes 'a' (97).
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            // Skips the second byte so it is never taken as a lead byte.
            ++i;
        }
    }
    return out;
}

// Always returns at least one piece. An empty text gives one empty piece, and two separators in a
// row give an empty piece between them.
std::vector<std::string> Split(std::string_view text, char by)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        // When no separator is left, npos as the count takes the rest of the text.
        out.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

bool WordMatches(const std::string& word, const std::string& form)
{
    // A trailing '*' makes the form a prefix, so "jug*" matches any word starting with "jug".
    if (!form.empty() && form.back() == '*') return word.starts_with(form.substr(0, form.size() - 1));
    return word == form;
}

// Whether one of the rule's "!" forms says the word is none of its stems'.
bool Excepted(const std::string& word, const std::vector<std::string>& forms)
{
    // Only forms starting with '!' count here. A "!" form removes that word from the rule even
    // when one of the rule's prefix forms would match it.
    return std::any_of(forms.begin(), forms.end(), [&word](const std::string& f) {
        return f.starts_with('!') && WordMatches(word, f.substr(1));
    });
}

std::string Trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    // A cell of only spaces, or an empty one, gives "". Only spaces are trimmed.
    return b == std::string_view::npos ? "" : std::string(s.substr(b, e - b + 1));
}

// The cells of a table's row "| a | b |".
std::vector<std::string> Cells(const std::string& line)
{
    // The leading '|' is dropped before splitting. The empty piece after the closing '|' is then
    // removed, so "| a | b |" gives "a" and "b".
    std::vector<std::string> cells = Split(std::string_view(line).substr(1), '|');
    if (!cells.empty() && Trimmed(cells.back()).empty()) cells.pop_back();
    for (auto& c : cells) c = Trimmed(c);
    return cells;
}

// The forms a cell quotes in backticks.
std::vector<std::string> Quoted(const std::string& cell)
{
    std::vector<std::string> out;
    // Backticks are taken in pairs. An unpaired last backtick is ignored, so "`x` or `y" gives
    // only "x".
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        out.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

// The sheet's tables, by their heading rows.
const std::vector<std::string> kVarietyHead = {"Not said in Spain", "Spain says"};
const std::vector<std::string> kGlossaryHead = {"Thing", "Term", "Not"};
const std::vector<std::string> kCompetitionsHead = {"Name"};
const std::vector<std::string> kPendingHead = {"Piece", "Where", "To say"};

}  // namespace

Sheet ReadSheet(const std::string& markdown)
{
    Sheet sheet;
    // An empty head means the next line starting with '|' is a heading.
    std::vector<std::string> head;  // of the table being read
    bool seen[4] = {};
    for (std::string line : Split(markdown, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Any line that does not start with '|' ends the current table.
        if (!line.starts_with('|')) {
            head.clear();
            continue;
        }
        const auto cells = Cells(line);
        if (head.empty()) {
            head = cells;
            // A table is there by its heading row, with rows or none.
            const std::vector<std::string>* heads[] = {&kVarietyHead, &kGlossaryHead, &kCompetitionsHead, &kPendingHead};
            // A table counts as seen only when its heading matches exactly. Rows under any other
            // heading fall through every branch below and are dropped.
            for (int i = 0; i < 4; ++i) seen[i] = seen[i] || head == *heads[i];
            continue;
        }
        // Skips the separator row ("|---|") under a heading.
        if (!cells.empty() && cells[0].starts_with("---")) continue;
        // A row whose cell count differs from the heading's is reported and not used.
        if (cells.size() != head.size()) {
            sheet.error += "a row of " + std::to_string(cells.size()) + " cells under " + std::to_string(head.size()) +
                           ": " + line + "\n";
            continue;
        }
        if (head == kVarietyHead) {
            sheet.variety.push_back({Quoted(cells[0]), cells[1]});
        } else if (head == kGlossaryHead) {
            // A glossary row becomes a rule only when its "Not" column quotes at least one form.
            if (auto forms = Quoted(cells[2]); !forms.empty()) sheet.glossary.push_back({std::move(forms), cells[1]});
        } else if (head == kCompetitionsHead) {
            for (auto& name : Quoted(cells[0])) sheet.competitions.push_back(std::move(name));
        } else if (head == kPendingHead) {
            for (auto& piece : Quoted(cells[0])) sheet.pending.push_back(std::move(piece));
        }
    }
    // The names follow the order of heads, so seen[i] and tables[i] refer to the same table.
    const char* tables[] = {"Spain's Spanish", "names of things", "names of competitions", "texts that wait"};
    for (int i = 0; i < 4; ++i) {
        if (!seen[i]) sheet.error += std::string("no table of ") + tables[i] + "\n";
    }
    // Since glossary rows without forms are never kept, this error can only come from the variety
    // table.
    for (const auto& rules : {sheet.variety, sheet.glossary}) {
        for (const auto& r : rules) {
            if (r.forms.empty()) sheet.error += "a rule without a form, to say «" + r.say + "»\n";
        }
    }
    return sheet;
}

const Sheet& StyleSheet()
{
    // The lambda runs on the first call only, and every later call returns the same sheet.
    static const Sheet sheet = [] {
        const auto path = std::filesystem::path(testing_support::SourceDir()).parent_path() / "docs" / "style.md";
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Sheet read = ReadSheet(text.str());
        // An unreadable file gives an empty text. The error then starts with the read failure,
        // followed by all four missing tables.
        if (!in) read.error = "cannot read " + path.string() + "\n" + read.error;
        return read;
    }();
    return sheet;
}

// The spans view the static sheet, so they stay valid for the rest of the run.
std::span<const Rule> Variety() { return StyleSheet().variety; }
std::span<const Rule> Glossary() { return StyleSheet().glossary; }

std::vector<Found> Find(std::span<const Rule> rules, const std::string& text)
{
    // asWritten and lower run in parallel, one entry per word.
    const std::vector<std::string> asWritten = spelling::Words(text);
    std::vector<std::string> lower;
    for (const auto& w : asWritten) lower.push_back(Lower(w));
    std::vector<Found> found;
    for (const Rule& rule : rules) {
        for (const std::string& form : rule.forms) {
            // "!" forms only exclude words and are never searched for.
            if (form.starts_with('!')) continue;
            // A form with a capital is a name and keeps its case: «USA», not the verb «usa».
            const bool name = Lower(form) != form;
            const auto& words = name ? asWritten : lower;
            // "^" holds the form to the whole text: a heading «Tabla», not «mitad de tabla».
            const bool whole = form.starts_with('^');
            // A form of several words is split on spaces and compared with consecutive words, one
            // part per word.
            const auto parts = Split(whole ? std::string_view(form).substr(1) : std::string_view(form), ' ');
            bool hit = false;
            // A "^" form is tried only at the first word.
            for (std::size_t i = 0; !hit && i + parts.size() <= words.size() && (!whole || i == 0); ++i) {
                hit = std::equal(parts.begin(), parts.end(), words.begin() + static_cast<std::ptrdiff_t>(i),
                                 [&rule](const std::string& p, const std::string& w) {
                                     // Each word must match its part and must not be excepted by
                                     // any of the rule's "!" forms.
                                     return WordMatches(w, p) && !Excepted(w, rule.forms);
                                 });
            }
            // A "^" form must also cover every word, so "^Tabla" hits «Tabla» but not «Tabla de
            // posiciones». A rule can yield one finding for each form that hits.
            if (hit && (!whole || parts.size() == words.size())) found.push_back({form, &rule});
        }
    }
    return found;
}

std::vector<std::string> MisspeltCompetitions(const std::string& text)
{
    const std::vector<std::string> words = spelling::Words(text);
    std::vector<std::string> out;
    for (const std::string& name : StyleSheet().competitions) {
        const auto parts = spelling::Words(name);
        // Tries each position where all the name's words fit in the text.
        for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
            bool same = true, lowerSame = true;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                same = same && words[i + k] == parts[k];
                lowerSame = lowerSame && Lower(words[i + k]) == Lower(parts[k]);
            }
            // Reports only words that match the name ignoring case but differ as written. The
            // exact name, or another word entirely, is skipped.
            if (!lowerSame || same) continue;
            std::string written;
            // Rebuilds what was written from the text's words, joined by single spaces.
            for (std::size_t k = 0; k < parts.size(); ++k) written += (k ? " " : "") + words[i + k];
            out.push_back(written);
        }
    }
    return out;
}

std::string WithoutPending(const std::string& text)
{
    std::string out = text;
    for (const std::string& piece : StyleSheet().pending) {
        // Each occurrence becomes one blank so the words on either side stay apart. The search
        // resumes at the replaced spot.
        for (std::size_t at = out.find(piece); at != std::string::npos; at = out.find(piece, at)) {
            out.replace(at, piece.size(), " ");
        }
    }
    return out;
}

namespace {

// One line per finding with its first places; "" when none.
std::string Listed(const std::map<std::string, std::pair<std::string, std::set<std::string>>>& byFinding,
                   const std::string& what)
{
    // No findings give an empty string, so a caller can test the report for emptiness.
    if (byFinding.empty()) return "";
    std::string out = std::to_string(byFinding.size()) + " " + what + ":\n";
    for (const auto& [finding, entry] : byFinding) {
        // Places are listed in std::set order, up to three, then a count of the rest. With five
        // places, three are shown and then "; and 2 more".
        constexpr std::size_t kShownPlaces = 3;
        out += "  «" + finding + "» -> «" + entry.first + "» at ";
        std::size_t k = 0;
        for (const auto& p : entry.second) {
            if (k == kShownPlaces) break;
            out += (k++ ? "; " : "") + p;
        }
        if (entry.second.size() > kShownPlaces) out += "; and " + std::to_string(entry.second.size() - kShownPlaces) + " more";
        out += "\n";
    }
    return out;
}

}  // namespace

std::string Report(std::span<const Rule> rules, const std::map<std::string, std::set<std::string>>& placesByText,
                   const std::string& what)
{
    std::map<std::string, std::pair<std::string, std::set<std::string>>> byForm;
    for (const auto& [text, places] : placesByText) {
        // Pending pieces are removed first, so texts that wait raise no findings.
        for (const Found& f : Find(rules, WithoutPending(text))) {
            // Findings are keyed by form, and each form gathers the places of every text where it
            // appears.
            auto& entry = byForm[f.form];
            entry.first = f.rule->say;
            entry.second.insert(places.begin(), places.end());
        }
    }
    return Listed(byForm, what);
}

std::string CompetitionReport(const std::map<std::string, std::set<std::string>>& placesByText)
{
    std::map<std::string, std::pair<std::string, std::set<std::string>>> byName;
    for (const auto& [text, places] : placesByText) {
        for (const std::string& written : MisspeltCompetitions(WithoutPending(text))) {
            auto& entry = byName[written];
            // Records the sheet's own spelling of the name that differs from what was written only
            // in case.
            for (const std::string& name : StyleSheet().competitions) {
                if (Lower(name) == Lower(written)) entry.first = name;
            }
            entry.second.insert(places.begin(), places.end());
        }
    }
    return Listed(byName, "competitions written otherwise than the style sheet writes them");
}

}  // namespace spain_words
