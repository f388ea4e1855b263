#include "qt/address_grammar.h"

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <utility>

namespace address {

namespace {

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
std::string Cut(const std::string& s, std::size_t n) { return s.substr(0, s.size() - n); }

// The word with its last occurrence of `from` put as `to`.
std::string ReplaceLast(const std::string& s, const std::string& from, const std::string& to)
{
    const auto at = s.rfind(from);
    if (at == std::string::npos) return "";
    return s.substr(0, at) + to + s.substr(at + from.size());
}

// A stem with its vowel as the infinitive has it: «piens» → «pens»,
// «cuent» → «cont», «jueg» → «jug», «elij» → «elej», «enví» → «envi».
std::vector<std::string> StemsOf(const std::string& stem, bool eToI)
{
    std::vector<std::string> out{stem};
    for (const auto& [from, to] : {std::pair{"ie", "e"}, std::pair{"ue", "o"}, std::pair{"ue", "u"},
                                   std::pair{"í", "i"}, std::pair{"ú", "u"}}) {
        if (auto s = ReplaceLast(stem, from, to); !s.empty()) out.push_back(s);
    }
    if (eToI) {
        if (auto s = ReplaceLast(stem, "i", "e"); !s.empty()) out.push_back(s);
    }
    return out;
}

std::string WithoutAccents(std::string w)
{
    for (const auto& [from, to] :
         {std::pair{"á", "a"}, std::pair{"é", "e"}, std::pair{"í", "i"}, std::pair{"ó", "o"}, std::pair{"ú", "u"}}) {
        for (auto at = w.find(from); at != std::string::npos; at = w.find(from)) w.replace(at, 2, to);
    }
    return w;
}
bool HasAccent(const std::string& w) { return WithoutAccents(w) != w; }

// Pronouns joined behind a command: «asegúre|se», «indíque|me|lo».
const char* const kJoined[] = {"nos", "les", "los", "las", "se", "me", "le", "lo", "la"};
// Pronouns that stand for the one addressed as «usted».
const std::set<std::string> kFormalPronouns = {"su", "sus", "le", "les", "lo", "la", "se"};

// The text as words and the marks between them.
struct Token {
    std::string word;  // "" for a mark
    char mark = 0;     // '.' ends a sentence, '?' ends a question, '(' opens one, ',' a comma
    bool capital = false;
};

std::vector<Token> Tokens(const std::string& text)
{
    std::vector<Token> out;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back({Lower(word), 0, std::isupper(static_cast<unsigned char>(word[0])) != 0});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (std::isalpha(b) || (b == 0xC3 && i + 1 < text.size())) {
            word += text[i];
            if (b == 0xC3) word += text[++i];
            continue;
        }
        flush();
        if (b == 0xC2 && i + 1 < text.size()) {
            const auto c = static_cast<unsigned char>(text[++i]);
            if (c == 0xBF) out.push_back({"", '('});                            // ¿
            if (c == 0xA1 || c == 0xAB || c == 0xBB) out.push_back({"", '.'});  // ¡ « »
            continue;
        }
        if (b == '?') out.push_back({"", '?'});
        if (b == '.' || b == '!' || b == ':' || b == ';' || b == '\n' || b == '(' || b == ')' || b == '"') {
            out.push_back({"", '.'});
        }
        if (b == ',') out.push_back({"", ','});
        if (std::isdigit(b)) out.push_back({"", '#'});
    }
    flush();
    return out;
}

}  // namespace

std::string Lower(std::string w)
{
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto b = static_cast<unsigned char>(w[i]);
        if (b < 0x80) {
            w[i] = static_cast<char>(std::tolower(b));
        } else if (b == 0xC3 && i + 1 < w.size()) {
            const auto c = static_cast<unsigned char>(w[i + 1]);
            if (c >= 0x80 && c <= 0x9E && c != 0x97) w[i + 1] = static_cast<char>(c + 0x20);
            ++i;
        }
    }
    return w;
}

Grammar::Grammar(const std::string& dictionary)
{
    std::ifstream in(dictionary);
    if (!in) {
        error_ = "cannot read " + dictionary + " (the Debian package hunspell-es; scripts/install-deps installs it)";
        return;
    }
    std::string line;
    std::getline(in, line);  // the count of entries
    while (std::getline(in, line)) {
        const auto slash = line.find('/');
        const std::string word = Lower(line.substr(0, slash));
        entries_.insert(word);
        // The flags that conjugate a verb: regular, with a changing stem, irregular.
        if (slash != std::string::npos && line.find_first_of("RIX", slash) != std::string::npos) verbs_.insert(word);
    }
    if (!isVerb("indicar")) error_ = dictionary + " holds no verb «indicar»: not a Spanish dictionary";
}

bool Grammar::isVerb(const std::string& w) const
{
    return (EndsWith(w, "ar") || EndsWith(w, "er") || EndsWith(w, "ir") || EndsWith(w, "ír")) && verbs_.count(w) > 0;
}

// The subjunctives that follow no rule of endings.
bool IsIrregularSubjunctive(const std::string& w)
{
    static const std::set<std::string> kIrregular = {"sea", "vaya", "sepa", "haya", "dé", "esté", "quepa"};
    return kIrregular.count(w) > 0;
}

std::vector<std::string> Grammar::subjunctiveOf(const std::string& w) const
{
    std::vector<std::string> out;
    auto add = [&](const std::string& stem, std::initializer_list<const char*> endings, bool eToI) {
        for (const auto& s : StemsOf(stem, eToI)) {
            for (const char* e : endings) out.push_back(s + e);
        }
    };
    if (EndsWith(w, "e")) {  // -ar: indique, pague, averigüe, empiece, pulse
        const std::string s = Cut(w, 1);
        add(s, {"ar"}, false);
        if (EndsWith(s, "qu")) add(Cut(s, 2) + "c", {"ar"}, false);
        if (EndsWith(s, "gu")) add(Cut(s, 2) + "g", {"ar"}, false);
        if (EndsWith(s, "gü")) add(Cut(s, 3) + "gu", {"ar"}, false);
        if (EndsWith(s, "c")) add(Cut(s, 1) + "z", {"ar"}, false);
    } else if (EndsWith(w, "a")) {  // -er, -ir: elija, introduzca, haga, siga, escriba, construya
        const std::string s = Cut(w, 1);
        add(s, {"er", "ir"}, true);
        if (EndsWith(s, "zc")) add(Cut(s, 2) + "c", {"er", "ir"}, true);
        if (EndsWith(s, "j")) add(Cut(s, 1) + "g", {"er", "ir"}, true);
        if (EndsWith(s, "z")) add(Cut(s, 1) + "c", {"er", "ir"}, true);
        if (EndsWith(s, "g")) {
            add(Cut(s, 1), {"er", "ir", "cer", "cir"}, true);
            add(Cut(s, 1) + "gu", {"ir"}, true);
        }
        if (EndsWith(s, "ig")) add(Cut(s, 2), {"er", "ír"}, true);
        if (EndsWith(s, "y")) add(Cut(s, 1), {"ir"}, true);
    }
    return out;
}

std::vector<std::string> Grammar::familiarCommandOf(const std::string& w) const
{
    // Only a form in -e is read both ways in the game's words («vende» of
    // «vender», not of «vendar»); one in -a that is a subjunctive of an -er
    // or -ir verb is taken as that («elija», though «elijar» is a verb too).
    std::vector<std::string> out;
    if (!EndsWith(w, "e")) return out;
    for (const auto& stem : StemsOf(Cut(w, 1), true)) {  // vende, elige, sigue
        out.push_back(stem + "er");
        out.push_back(stem + "ir");
    }
    return out;
}

bool Grammar::isPlainFormalCommand(const std::string& w) const
{
    if (w.size() < 2 || isEntry(w)) return false;
    if (IsIrregularSubjunctive(w)) return true;
    bool verb = false;
    for (const auto& inf : subjunctiveOf(w)) verb = verb || isVerb(inf);
    if (!verb) return false;
    for (const auto& inf : familiarCommandOf(w)) {
        if (isVerb(inf)) return false;
    }
    return true;
}

bool Grammar::isFormalCommand(const std::string& word) const
{
    const std::string w = Lower(word);
    if (isPlainFormalCommand(w)) return true;
    if (!HasAccent(w)) return false;
    // Up to two pronouns joined behind: «asegúrese», «indíquemelo».
    std::string base = w;
    for (int k = 0; k < 2; ++k) {
        bool cut = false;
        for (const char* p : kJoined) {
            if (EndsWith(base, p) && base.size() > std::string(p).size() + 2) {
                base = Cut(base, std::string(p).size());
                cut = true;
                break;
            }
        }
        if (!cut) break;
        if (isPlainFormalCommand(WithoutAccents(base))) return true;
    }
    return false;
}

std::string Grammar::formalWord(const std::string& text) const
{
    const auto tokens = Tokens(text);
    // Where a sentence or a question starts, and whether a command stands
    // at its head («Por favor, no lo olvide»).
    bool head = true, question = false;
    std::vector<std::string> sentence;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.word.empty()) {
            if (t.mark == ',' && sentence.size() == 2 && sentence[0] == "por" && sentence[1] == "favor") continue;
            if (t.mark == ',' || t.mark == '#') {
                head = false;
                continue;
            }
            head = true;
            question = t.mark == '(';
            sentence.clear();
            continue;
        }
        const std::string& w = t.word;
        sentence.push_back(w);
        if (w == "usted" || w == "ustedes") return w;
        if (isFormalCommand(w) && HasAccent(w)) return w;
        // A word that heads a name in capitals («Deporte Mundial») is none of
        // the verb's forms.
        const bool followed = i + 1 < tokens.size() && !tokens[i + 1].word.empty() &&
                              !(t.capital && tokens[i + 1].capital);
        if (head && followed) {
            if (isFormalCommand(w)) {
                // With the pronouns before it that stand for the player.
                std::string said = w;
                for (auto k = sentence.size() - 1; k-- > 0 && kFormalPronouns.count(sentence[k]);) said = sentence[k] + " " + said;
                return said;
            }
            // «¿Le gustaría…?», «¿Se siente…?»: a pronoun of the one asked, then
            // his verb in the third person.
            if (question && (w == "le" || w == "lo" || w == "se")) {
                const std::string& verb = tokens[i + 1].word;
                if (!EndsWith(verb, "s") && !isEntry(verb)) return w + " " + verb;
            }
        }
        // What may stand before a command at the head: «por favor», «no», and
        // the pronouns of the one addressed («Le ruego…», «No se preocupe»).
        const bool prefix = w == "por" || w == "favor" || w == "no" || kFormalPronouns.count(w) > 0;
        if (!(head && prefix)) head = false;
    }
    return "";
}

}  // namespace address
