#include "platform/names.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/counts.h"

namespace platform {

namespace {

// The first word of the name, up to a blank.
std::string_view firstWord(std::string_view name)
{
    const auto blank = name.find(' ');
    return blank == std::string_view::npos ? name : name.substr(0, blank);
}

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

// Lower-case ASCII letter, or the byte as it stands.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The vowel sound a word opens with, read past a silent «h»: 'i' or 'o'
// (0 for any other). An «i» that opens a diphthong («hielo», «hiato»,
// «Iowa») sounds as a consonant and counts as none.
struct Opening {
    char vowel = 0;
    bool diphthong = false;
};

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'o' || c == 'u'; }

// Whether a word is spelt as no Spanish word is («k», «w», «sh», «gh»,
// «ck», «th», «oo», «ee», a «y» inside): a foreign name, whose «h» is
// sounded («Hollowmere», «Hickory», «Hoshimura»).
bool foreignSpelling(std::string_view word)
{
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = lower(word[i]);
        const char before = i > 0 ? lower(word[i - 1]) : 0;
        if (c == 'k' || c == 'w' || (c == 'y' && i > 0 && i + 1 < word.size())) return true;
        if (c == 'h' && (before == 's' || before == 'g' || before == 't')) return true;
        if ((c == 'o' || c == 'e') && before == c) return true;
    }
    return false;
}

// English openings whose «I» is read [ai], as a reader from Spain says
// «Iron»: no «i» sound, so «y Ironhaven».
constexpr std::array<std::string_view, 3> kEnglishAiOpenings{"Iron", "Isle", "Ivy"};

bool opensAsEnglishAi(std::string_view word)
{
    return std::any_of(kEnglishAiOpenings.begin(), kEnglishAiOpenings.end(), [word](std::string_view opening) {
        if (word.size() < opening.size()) return false;
        for (std::size_t k = 0; k < opening.size(); ++k) {
            if (lower(word[k]) != lower(opening[k])) return false;
        }
        return true;
    });
}

Opening openingOf(std::string_view word)
{
    Opening o;
    if (opensAsEnglishAi(word)) return o;
    // A silent «h» is read past; a sounded one opens with no vowel.
    if (!word.empty() && lower(word[0]) == 'h' && foreignSpelling(word)) return o;
    const std::size_t i = !word.empty() && lower(word[0]) == 'h' ? 1 : 0;
    if (i >= word.size()) return o;
    const std::string_view rest = word.substr(i);
    const char c = lower(rest[0]);
    // «í», «Í» in UTF-8: C3 AD, C3 8D; «ó», «Ó»: C3 B3, C3 93.
    if (c == 'i' || startsWith(rest, "\xC3\xAD") || startsWith(rest, "\xC3\x8D")) {
        o.vowel = 'i';
        o.diphthong = c == 'i' && rest.size() > 1 && isVowel(lower(rest[1]));
    } else if (c == 'o' || startsWith(rest, "\xC3\xB3") || startsWith(rest, "\xC3\x93")) {
        o.vowel = 'o';
    }
    return o;
}

// First words of clubs named after a feminine noun: Unión Deportiva,
// Sociedad Deportiva, Agrupación Deportiva, Unió Esportiva, Unión, …, and
// the foreign ones a Spanish paper names so («la Académica», «la Virtus»,
// «la Pro Valbruna»).
constexpr std::array<std::string_view, 15> kFeminineWords{
    "UD",         "SD",       "AD",         "UE",         "Unión",     "Sociedad",     "Juventud", "Agrupación",
    "Cultural",   "Gimnástica", "Deportiva", "Académica", "Virtus",    "Polisportiva", "Pro",
};

}  // namespace

bool isFeminineClub(std::string_view club)
{
    const std::string_view first = firstWord(club);
    for (const std::string_view w : kFeminineWords) {
        if (first == w) return true;
    }
    return startsWith(club, "Real Sociedad");
}

std::string clubNamed(std::string_view club, ClubCase c)
{
    const bool feminine = isFeminineClub(club);
    std::string out;
    switch (c) {
    case ClubCase::Plain: out = feminine ? "la " : "el "; break;
    case ClubCase::Of: out = feminine ? "de la " : "del "; break;
    case ClubCase::To: out = feminine ? "a la " : "al "; break;
    }
    out += club;
    return out;
}

std::string capitalFirst(std::string_view text)
{
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string_view andBefore(std::string_view next)
{
    const Opening o = openingOf(firstWord(next));
    return o.vowel == 'i' && !o.diphthong ? "e" : "y";
}

std::string_view orBefore(std::string_view next)
{
    return openingOf(firstWord(next)).vowel == 'o' ? "u" : "o";
}

namespace {
std::string joined(std::string_view a, std::string_view conjunction, std::string_view b)
{
    std::string out(a);
    out += ' ';
    out += conjunction;
    out += ' ';
    out += b;
    return out;
}
}  // namespace

std::string joinedAnd(std::string_view a, std::string_view b) { return joined(a, andBefore(b), b); }

std::string joinedOr(std::string_view a, std::string_view b) { return joined(a, orBefore(b), b); }

std::string listedAnd(std::span<const std::string> names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " " + std::string(andBefore(names[i])) + " " : ", ";
        out += names[i];
    }
    return out;
}

std::string scoreSaid(std::string_view score)
{
    std::string out;
    for (const char c : score) {
        if (c == ' ') continue;
        out += c == ':' ? '-' : c;
    }
    return out;
}

namespace {

// The club as the case asks for it. A name the line already gives with an
// article (a line in today's words read again) is taken without it first.
std::string clubSaid(std::string_view club, ClubCase c)
{
    std::string low(club.substr(0, 6));
    for (char& ch : low) ch = lower(ch);
    for (const std::string_view article : {"de la ", "a la ", "del ", "al ", "el ", "la "}) {
        if (startsWith(low, article) && club.size() > article.size()) return clubNamed(club.substr(article.size()), c);
    }
    return clubNamed(club, c);
}

// The countries named by a common noun, which take its article in running
// text: «la República Dominicana», «las Bermudas».
struct CountryArticle {
    std::string_view country, article;
};
constexpr CountryArticle kCountryArticles[] = {
    {"República Dominicana", "la"}, {"República Checa", "la"}, {"Bermudas", "las"},
    {"Países Bajos", "los"},        {"Emiratos Árabes Unidos", "los"},
};

std::string_view countryArticle(std::string_view country)
{
    for (const CountryArticle& c : kCountryArticles) {
        if (c.country == country) return c.article;
    }
    return {};
}

// The country as the case asks for it: «de» and «a» before it, and the
// article of one named by a common noun. A name the line already gives
// with its article (a line in today's words read again) is taken without it.
std::string countrySaid(std::string_view country, ClubCase c)
{
    for (const std::string_view article : {"la ", "las ", "los ", "La ", "Las ", "Los "}) {
        if (country.starts_with(article) && !countryArticle(country.substr(article.size())).empty()) {
            country.remove_prefix(article.size());
            break;
        }
    }
    std::string out = c == ClubCase::Of ? "de " : c == ClubCase::To ? "a " : "";
    if (const std::string_view article = countryArticle(country); !article.empty()) {
        out.append(article);
        out += ' ';
    }
    out.append(country);
    return out;
}

std::optional<ClubCase> clubHole(std::string_view hole)
{
    if (hole == "el") return ClubCase::Plain;
    if (hole == "del") return ClubCase::Of;
    if (hole == "al") return ClubCase::To;
    return std::nullopt;
}

}  // namespace

std::string filledNames(std::string_view text, std::span<const std::string> names, NameKind kind)
{
    std::string out;
    std::size_t from = 0;
    std::size_t next = 0;
    bool opensWithClub = false;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', from)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view hole = text.substr(open + 1, close - open - 1);
        const std::optional<ClubCase> club = clubHole(hole);
        const bool count = hole == "uno" || hole == "una";
        if (!club && !count && !hole.empty() && hole != "-") {
            out.append(text.substr(from, close + 1 - from));  // braces that are no hole
            from = close + 1;
            continue;
        }
        out.append(text.substr(from, open - from));
        const std::string_view name = next < names.size() ? std::string_view(names[next]) : std::string_view();
        ++next;
        std::string said = hole == "-" ? scoreSaid(name) : count ? countWord(name, hole == "una") : std::string(name);
        if (club && kind == NameKind::Club) said = clubSaid(name, *club);
        if (club && kind == NameKind::Country) said = countrySaid(name, *club);
        if (out.ends_with(" y ")) out.replace(out.size() - 2, 1, andBefore(said));
        if (out.ends_with(" o ")) out.replace(out.size() - 2, 1, orBefore(said));
        if (open == 0 && club) opensWithClub = true;
        out += said;
        from = close + 1;
    }
    out.append(text.substr(from));
    return opensWithClub ? capitalFirst(out) : out;
}

}  // namespace platform
