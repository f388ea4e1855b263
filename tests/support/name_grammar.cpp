/*
 * Checks Spanish texts and C++ source for names joined by hand. ArticleFault and JoinFault scan
 * finished text and find word edges with WholeAt and WordByte. LiteralsOf walks the source once,
 * skipping comments and character literals. It yields each string literal with the line it starts
 * on and the name that a following "+" joins to it. SourceFaults and NamesWrittenIn both read
 * those literals rather than the raw source, and every checker returns an empty string or an empty
 * list when it finds nothing.
 */
#include "support/name_grammar.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "platform/names.h"

namespace name_grammar {

namespace {

// Whether the byte is part of a word: a letter, a digit or a byte of a
// UTF-8 letter.
bool WordByte(char c)
{
    // The cast keeps std::isalnum away from negative values. Every byte of a UTF-8 multibyte
    // letter is 0x80 or above, so accented letters never split a word.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80;
}

// Whether `word` stands whole at `at`.
bool WholeAt(const std::string& text, std::size_t at, std::string_view word)
{
    // compare clamps the length at the end of the text, so a word that runs past the end simply
    // fails to match.
    if (text.compare(at, word.size(), word) != 0) return false;
    const std::size_t end = at + word.size();
    // Both edges must be non-word bytes or the ends of the text: "de" matches in "de el" but not
    // at the start of "dedo".
    return (at == 0 || !WordByte(text[at - 1])) && (end >= text.size() || !WordByte(text[end]));
}

// A piece of the text from `at`, for a message.
std::string Piece(const std::string& text, std::size_t at)
{
    // The piece is at most 40 bytes long and shorter near the end of the text.
    return "«" + text.substr(at, std::min<std::size_t>(40, text.size() - at)) + "»";
}

}  // namespace

std::string ArticleFault(const std::string& text, const std::set<std::string>& heldNames)
{
    // Every byte offset is tried; WholeAt turns down offsets that fall inside a word.
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::string_view prep : {"a", "A", "de", "De"}) {
            if (!WholeAt(text, at, prep)) continue;
            // The article must start two bytes past the preposition, with a space between: in "de
            // el", "de" is at 0 and the article at 3, with text[2] being ' '.
            const std::size_t article = at + prep.size() + 1;
            if (article >= text.size() || text[article - 1] != ' ') continue;
            // A lowercase "el" after the preposition is always reported.
            if (WholeAt(text, article, "el")) return Piece(text, at);
            if (!WholeAt(text, article, "El")) continue;
            // A capital "El" passes only when it opens a held name that stands whole there, such
            // as "a El Salvador".
            const bool held = std::any_of(heldNames.begin(), heldNames.end(), [&](const std::string& name) {
                return name.starts_with("El ") && WholeAt(text, article, name);
            });
            if (!held) return Piece(text, at);
        }
    }
    return "";
}

std::string JoinFault(const std::string& text, const std::set<std::string>& names)
{
    // Every occurrence of each name is checked, searching again from one byte past the last hit.
    for (const std::string& name : names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            // This needs a space, one byte and a space just before the name. In "Holanda u Otago",
            // "Otago" is at 10, text[9] is ' ', text[8] is 'u' and text[7] is ' '. The at < 3 test
            // keeps text[at - 3] in range.
            if (!WholeAt(text, at, name) || at < 3 || text[at - 1] != ' ' || text[at - 3] != ' ') continue;
            const char said = text[at - 2];
            std::string_view wanted;
            // Any other byte leaves wanted empty, and that occurrence is skipped.
            if (said == 'y' || said == 'e') wanted = platform::andBefore(name);
            if (said == 'o' || said == 'u') wanted = platform::orBefore(name);
            // Only the first byte of the helper's word is compared with the byte written.
            if (!wanted.empty() && wanted[0] != said) {
                return Piece(text, at - 2) + " wants «" + std::string(wanted) + " " + name + "»";
            }
        }
    }
    return "";
}

namespace {

// A string literal of the code, and the head of what "+" joins to it.
struct Joined {
    // The line the literal opens on, counted from 1.
    std::size_t line;
    std::string text;  // as written, escapes and all
    std::string head;  // "" when nothing is joined
};

// ':' and '_' count, so a qualified call such as platform::numText is read as one head.
bool NameByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

// The literals outside comments and character literals, in order.
std::vector<Joined> LiteralsOf(const std::string& source)
{
    std::vector<Joined> out;
    std::size_t line = 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            // i is left on the byte before the newline, so the loop's newline branch still counts
            // that line. With no newline left, i ends on the last byte.
            i = std::min(source.find('\n', i), source.size()) - 1;
        } else if (c == '/' && next == '*') {
            const std::size_t end = std::min(source.find("*/", i + 2), source.size());
            // The newlines inside the block comment are counted in one step; i lands on the
            // closing '/', and the loop's ++i moves past it.
            line += static_cast<std::size_t>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                                        source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end + 1;
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
            for (++i; i < source.size() && source[i] != '\''; ++i) {
                // A backslash skips the next byte, so '\'' does not close the literal early.
                if (source[i] == '\\') ++i;
            }
        } else if (c == '"') {
            Joined j{line, "", ""};
            for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
                // An escape is kept as written, with the backslash and the byte after it both
                // copied. Reading stops at a newline, so an unclosed literal ends with its line.
                if (source[i] == '\\' && i + 1 < source.size()) j.text += source[i++];
                j.text += source[i];
            }
            // What follows the literal is read ahead; only a join is taken.
            std::size_t k = i + 1, lines = 0;
            auto blanks = [&] {
                for (; k < source.size() && std::isspace(static_cast<unsigned char>(source[k])); ++k) {
                    if (source[k] == '\n') ++lines;
                }
            };
            // Without a "+", i stays on the closing quote, and the blanks read ahead are left for
            // the main loop to count.
            blanks();
            if (k < source.size() && source[k] == '+') {
                ++k;
                blanks();
                std::size_t from = k;
                while (k < source.size() && NameByte(source[k])) ++k;
                // A text made of a value: the value is what is joined.
                if (const std::string made = source.substr(from, k - from);
                    (made == "std::string" || made == "std::string_view") && k < source.size() && source[k] == '(') {
                    // std::string(name) or std::string_view(name) is unwrapped, so the head
                    // becomes "name".
                    from = ++k;
                    while (k < source.size() && NameByte(source[k])) ++k;
                }
                j.head = source.substr(from, k - from);
                line += lines;
                // i points at the last byte of the head, so scanning resumes right after it. A "+"
                // followed by another literal leaves an empty head, and that literal is read next.
                i = k - 1;
            }
            out.push_back(std::move(j));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> SourceFaults(const std::string& source)
{
    std::vector<std::string> out;
    for (const Joined& j : LiteralsOf(source)) {
        auto endsWith = [&j](std::string_view word) {
            const std::string tail = std::string(word) + " ";
            // The literal must end in the word and one space, either as its whole text ("y ") or
            // after a space ("Italia y ").
            return j.text == tail || j.text.ends_with(" " + tail);
        };
        const std::string& head = j.head;
        // A literal joined to a call that writes a number has no name after its conjunction or
        // article, so these heads are let through.
        const bool number = head.ends_with("to_string") || head.ends_with("numText") || head.ends_with("amountText") ||
                            head.ends_with("counted") || head.ends_with("countedAmount") || head.ends_with("MoneyText") ||
                            head.ends_with("countWord");
        // Joined to a name, or a conjunction standing alone to be joined later.
        const bool conjunction = endsWith("y") || endsWith("e") || endsWith("o") || endsWith("u");
        const bool alone = j.text == " y " || j.text == " e " || j.text == " o " || j.text == " u ";
        const std::string said = "line " + std::to_string(j.line) + ": «" + j.text + "»" + (head.empty() ? "" : " + " + head);
        // A literal that is exactly " y ", " e ", " o " or " u " is reported even with nothing
        // joined to it.
        if (conjunction && !number && (!head.empty() || alone)) {
            out.push_back(said + ": a conjunction before a name goes through platform::joinedAnd or joinedOr");
        }
        if ((endsWith("a") || endsWith("de")) && head.ends_with("clubNamed")) {
            out.push_back(said + ": the club's article takes «a» and «de» in (ClubCase::To, ClubCase::Of)");
        }
        // An article joined to a name: only a competition's, whose name
        // always takes the same one («la Copa Intertoto», «al Mundial»).
        const bool article = endsWith("el") || endsWith("la") || endsWith("los") || endsWith("las") ||
                             endsWith("del") || endsWith("al") || endsWith("El") || endsWith("La");
        // Competition heads are let through, since a competition's name always takes the same
        // article.
        const bool competition = head.ends_with("InterCupName") || head == "tournament";
        if (article && !head.empty() && !number && !competition) {
            out.push_back(said + ": a club's article goes through platform::clubNamed or a sentence's hole «{el}»");
        }
        for (const std::string_view prep : {"a", "de"}) {
            const std::string hole = std::string(prep) + " {el}";
            for (std::size_t at = j.text.find(hole); at != std::string::npos; at = j.text.find(hole, at + 1)) {
                // The preposition must open a word: "va a {el}" is reported, but in "para {el}"
                // the 'r' before "a" stops it.
                if (at == 0 || !WordByte(j.text[at - 1])) {
                    out.push_back("line " + std::to_string(j.line) + ": «" + hole + "»: the hole is «{al}» or «{del}»");
                }
            }
        }
    }
    return out;
}

std::vector<std::string> NamesWrittenIn(const std::string& source, const std::set<std::string>& names)
{
    // The names by their first word, to try only those a word can open.
    std::map<std::string, std::vector<std::string>, std::less<>> byFirstWord;
    // A one-word name has no space, so find gives npos and the whole name becomes its key: "Real
    // Almadrén" goes under "Real", and "Italia" under "Italia".
    for (const std::string& name : names) byFirstWord[name.substr(0, name.find(' '))].push_back(name);
    std::vector<std::string> out;
    for (const Joined& j : LiteralsOf(source)) {
        const std::string& text = j.text;
        // at moves to the byte after the next space. With none left, min gives size - 1, and the
        // step makes at equal size, which ends the loop.
        for (std::size_t at = 0; at < text.size(); at = std::min(text.find(' ', at), text.size() - 1) + 1) {
            for (const std::string_view word : {"y", "e", "o", "u", "el", "la", "los", "las", "del", "al", "El", "La"}) {
                // The word must stand whole and be followed by a space.
                if (!WholeAt(text, at, word) || text.compare(at + word.size(), 1, " ") != 0) continue;
                const std::size_t from = at + word.size() + 1;
                // The next word, as it stands or without the marks after it.
                constexpr std::string_view kMarks = ",.;:?!)»\\";
                std::string_view next = std::string_view(text).substr(from);
                next = next.substr(0, next.find(' '));
                auto named = byFirstWord.find(next);
                // Trailing marks are dropped one at a time until a key matches, so "Italia," is
                // looked up as "Italia".
                while (named == byFirstWord.end() && !next.empty() && kMarks.find(next.back()) != std::string_view::npos) {
                    next.remove_suffix(1);
                    named = byFirstWord.find(next);
                }
                if (named == byFirstWord.end()) continue;
                for (const std::string& name : named->second) {
                    // The key only narrows the search; the whole name must stand at that spot, so
                    // "Real" alone reports nothing.
                    if (!WholeAt(text, from, name)) continue;
                    out.push_back("line " + std::to_string(j.line) + ": «" + std::string(word) + " " + name +
                                  "» written by hand: a name comes from the career, joined through "
                                  "platform::joinedAnd or joinedOr and named through platform::clubNamed");
                }
            }
        }
    }
    // A name with no article or conjunction before it in a literal is never reported.
    return out;
}

}  // namespace name_grammar
