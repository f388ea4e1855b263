#include "support/name_grammar.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

#include "platform/names.h"

namespace name_grammar {

namespace {

// Whether the byte is part of a word: a letter, a digit or a byte of a
// UTF-8 letter.
bool WordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80;
}

// Whether `word` stands whole at `at`.
bool WholeAt(const std::string& text, std::size_t at, std::string_view word)
{
    if (text.compare(at, word.size(), word) != 0) return false;
    const std::size_t end = at + word.size();
    return (at == 0 || !WordByte(text[at - 1])) && (end >= text.size() || !WordByte(text[end]));
}

// A piece of the text from `at`, for a message.
std::string Piece(const std::string& text, std::size_t at)
{
    return "«" + text.substr(at, std::min<std::size_t>(40, text.size() - at)) + "»";
}

}  // namespace

std::string ArticleFault(const std::string& text, const std::set<std::string>& heldNames)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::string_view prep : {"a", "A", "de", "De"}) {
            if (!WholeAt(text, at, prep)) continue;
            const std::size_t article = at + prep.size() + 1;
            if (article >= text.size() || text[article - 1] != ' ') continue;
            if (WholeAt(text, article, "el")) return Piece(text, at);
            if (!WholeAt(text, article, "El")) continue;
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
    for (const std::string& name : names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            if (!WholeAt(text, at, name) || at < 3 || text[at - 1] != ' ' || text[at - 3] != ' ') continue;
            const char said = text[at - 2];
            std::string_view wanted;
            if (said == 'y' || said == 'e') wanted = platform::andBefore(name);
            if (said == 'o' || said == 'u') wanted = platform::orBefore(name);
            if (!wanted.empty() && wanted[0] != said) {
                return Piece(text, at - 2) + " wants «" + std::string(wanted) + " " + name + "»";
            }
        }
    }
    return "";
}

std::vector<std::string> SourceFaults(const std::string& source)
{
    // A literal, and the head of what "+" joins to it.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)"(\s*\+\s*([A-Za-z_][\w:]*))?)re");
    static const std::regex hole(R"re((^|[^\w])(a|de) \{el\})re");
    std::vector<std::string> out;
    auto lineOf = [&source](std::ptrdiff_t pos) {
        return std::to_string(1 + std::count(source.begin(), source.begin() + pos, '\n'));
    };
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[1];
        const std::string head = (*it)[3];
        auto endsWith = [&text](std::string_view word) {
            const std::string tail = std::string(word) + " ";
            return text == tail || text.ends_with(" " + tail);
        };
        const bool number = head.ends_with("to_string") || head.ends_with("numText") || head.ends_with("amountText") ||
                            head.ends_with("counted") || head.ends_with("countedAmount") || head.ends_with("MoneyText");
        // Joined to a name, or a conjunction standing alone to be joined later.
        const bool conjunction = endsWith("y") || endsWith("e") || endsWith("o") || endsWith("u");
        const bool alone = text == " y " || text == " e " || text == " o " || text == " u ";
        const std::string said = "line " + lineOf(it->position()) + ": «" + text + "»" + (head.empty() ? "" : " + " + head);
        if (conjunction && !number && (!head.empty() || alone)) {
            out.push_back(said + ": a conjunction before a name goes through platform::joinedAnd or joinedOr");
        }
        if ((endsWith("a") || endsWith("de")) && head.ends_with("clubNamed")) {
            out.push_back(said + ": the club's article takes «a» and «de» in (ClubCase::To, ClubCase::Of)");
        }
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), hole); it != std::sregex_iterator(); ++it) {
        out.push_back("line " + lineOf(it->position()) + ": «" + it->str() + "»: the hole is «{al}» or «{del}»");
    }
    return out;
}

}  // namespace name_grammar
