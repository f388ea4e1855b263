// Names in the code say in English what they hold or do. The saved game
// keeps its lines' old names in src/savegame/, and the layout names a
// screen gives its controls are strings the code does not read as names;
// nothing else uses the old program's words, and a control's numbered
// name is used only by its own screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_files.h"

namespace {

// The old program's words and abbreviations, each as a whole part of a name
// ("ueber" in "ueberText", not in "queberry").
const std::set<std::string> kOldWords = {
    "aufg",     "butrainer", "chpu",     "chpul",   "cok",      "eclever",  "efit",     "ein",      "eins",
    "endb",     "erg",       "erga",     "ergb",    "ergc",     "eschnell", "eschuss",  "estandart", "etor",
    "etotal",   "fabo",      "fallfl",   "ferns",   "fin",      "frage",    "frau",     "freund",   "frmcasino",
    "fuja",     "geg",       "gegst",    "gehalt",  "gehaltab", "geldpunkt", "hz",      "intgegner", "kader",
    "karten",   "konig",     "konter",   "lkurs",   "losab",    "losfo",    "mau",      "meis",     "mkurs",
    "nabo",     "nagegner",  "nast",     "nsp",     "nspst",    "pogegner", "pok",      "prbo",     "punkte",
    "punktena", "punkteso",  "rueck",    "saison",  "scbu",     "scfr",     "schalb",   "schu",     "scki",
    "scve",     "snr",       "spa",      "spaz",    "spi",      "spito",    "spnr",     "sportl",   "tabver",
    "tauf",     "tch",       "tfu",      "titel",   "tkurs",    "tme",      "toran",    "torl",     "torlto",
    "torto",    "torw",      "trbo",     "treffer", "ttor",     "tue",      "tur",      "ueber",    "uicup",
    "vakt",     "ver",       "verletzt", "vermogen", "versuche", "wasi",    "wechsel",  "wechsela", "weiter",
    "weltu",    "wetin",     "wetpo",    "wmem",    "wmp",      "zeitgeht", "zuf",      "zufsdfsd",
    "ere",      "land",      "song",     "tel",
};

// A name's parts, lower case: "nextMatchKind" -> next, match, kind;
// "kOldWords" -> k, old, words; "Label1_Click" -> label, click.
std::vector<std::string> Parts(const std::string& name)
{
    std::vector<std::string> parts;
    std::string part;
    auto close = [&] {
        if (!part.empty()) parts.push_back(part);
        part.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        const bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
        if (!std::isalpha(c)) {
            close();
            continue;
        }
        if (upper && (prevLower || nextLower)) close();
        part += static_cast<char>(std::tolower(c));
    }
    close();
    return parts;
}

// Every name in the code whose parts hold an old word, with its file.
std::map<std::string, std::set<std::string>> OldNames(const std::map<std::string, std::string>& sources)
{
    std::map<std::string, std::set<std::string>> found;
    for (const auto& [file, text] : sources) {
        if (file.starts_with("src/savegame/")) continue;
        const std::string code = testing_support::CodeOnly(text);
        for (std::size_t i = 0; i < code.size();) {
            const auto c = static_cast<unsigned char>(code[i]);
            if (!std::isalpha(c) && c != '_') {
                // A number's letters (0x1F, 2u) are no name.
                if (std::isdigit(c)) {
                    while (i < code.size() && std::isalnum(static_cast<unsigned char>(code[i]))) ++i;
                } else {
                    ++i;
                }
                continue;
            }
            std::size_t end = i;
            while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
            const std::string name = code.substr(i, end - i);
            for (const auto& part : Parts(name)) {
                if (kOldWords.contains(part)) found[name].insert(file);
            }
            i = end;
        }
    }
    return found;
}

TEST(PlainNames, TheCheckFindsOldWordsInNamesAndOnlyThere)
{
    const std::map<std::string, std::string> sources = {
        {"src/life/a.cpp", "int ueberText = 0; // ueber in a comment\nauto s = \"erg\";\n"},
        {"src/match/b.h", "void weiter_Click();\nint Label1 = 0x1Fu; int queberry;\n"},
        {"src/match/c.cpp", "#include \"life/saison.h\"\nconst char* t = R\"(nast)\"; int kSaisonEnd;\n"},
        {"src/savegame/d.cpp", "int saison = 0;\n"},
    };
    const std::map<std::string, std::set<std::string>> expected = {
        {"ueberText", {"src/life/a.cpp"}},
        {"weiter_Click", {"src/match/b.h"}},
        {"kSaisonEnd", {"src/match/c.cpp"}},
    };
    EXPECT_EQ(OldNames(sources), expected);
}

TEST(PlainNames, NoOldWordsOutsideTheSavedGame)
{
    std::string report;
    for (const auto& [name, files] : OldNames(testing_support::GameSources())) {
        report += "  " + name + " in " + *files.begin() + (files.size() > 1 ? " and others" : "") + "\n";
    }
    EXPECT_TRUE(report.empty()) << "names in the old program's words:\n" << report;
}

// The numbered names a layout gives its controls ("Label12", "Command1")
// stay inside the files of the class that holds them (its header and the
// files that define its members, a derived screen's too): elsewhere a
// control is reached by a name that says what it shows. The saved game
// keeps its lines' old names; the platform's controls are no screen's.
std::set<std::string> NumberedNamesAbroad(const std::map<std::string, std::string>& sources)
{
    static const std::regex kClass(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*public\s+(?:\w+::)*(\w+))?\s*\{)");
    static const std::regex kNumbered(R"(\b(?:Label|Command|Image|Picture|Text|Combo|List|Check|Option|Frame|Shape|Timer|Slider|UpDown|ProgressBar)\d+\b)");
    static const std::regex kReached(R"((?:\.|->)\s*((?:Label|Command|Image|Picture|Text|Combo|List|Check|Option|Frame|Shape|Timer|Slider|UpDown|ProgressBar)\d+)\b)");
    std::map<std::string, std::string> baseOf;
    std::map<std::string, std::set<std::string>> membersOf;
    for (const auto& [file, text] : sources) {
        if (!file.ends_with(".h")) continue;
        const std::string code = testing_support::CodeOnly(text);
        std::vector<std::pair<std::size_t, std::string>> classes;
        for (std::sregex_iterator m(code.begin(), code.end(), kClass), end; m != end; ++m) {
            classes.emplace_back(static_cast<std::size_t>(m->position()), (*m)[1]);
            if ((*m)[2].matched) baseOf[(*m)[1]] = (*m)[2];
        }
        // A member belongs to the class declared last before it.
        for (std::sregex_iterator m(code.begin(), code.end(), kNumbered), end; m != end; ++m) {
            const auto at = static_cast<std::size_t>(m->position());
            const bool reached = at > 0 && (code[at - 1] == '.' || code[at - 1] == '>' || code[at - 1] == ':');
            for (auto c = classes.rbegin(); !reached && c != classes.rend(); ++c) {
                if (c->first < at) {
                    membersOf[c->second].insert(m->str());
                    break;
                }
            }
        }
    }
    auto holds = [&](std::string cls, const std::string& name) {
        for (int depth = 0; depth < 8 && !cls.empty(); ++depth) {
            if (membersOf[cls].contains(name)) return true;
            cls = baseOf.contains(cls) ? baseOf[cls] : std::string();
        }
        return false;
    };
    static const std::regex kOwnClass(R"((\w+)::|\b(?:class|struct)\s+(\w+))");
    std::set<std::string> abroad;
    for (const auto& [file, text] : sources) {
        if (file.starts_with("src/savegame/") || file.starts_with("src/platform/")) continue;
        const std::string code = testing_support::CodeOnly(text);
        // The classes the file declares or defines members of.
        std::set<std::string> own;
        for (std::sregex_iterator m(code.begin(), code.end(), kOwnClass), end; m != end; ++m) {
            own.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
        }
        for (std::sregex_iterator m(code.begin(), code.end(), kReached), end; m != end; ++m) {
            const std::string name = (*m)[1];
            if (std::none_of(own.begin(), own.end(), [&](const std::string& cls) { return holds(cls, name); })) {
                abroad.insert(name + " in " + file);
            }
        }
    }
    return abroad;
}

TEST(PlainNames, TheCheckFindsNumberedNamesOutsideTheirScreen)
{
    const std::map<std::string, std::string> sources = {
        {"src/frame/bar.h", "class Bar {\npublic:\n    platform::Label Label41;\n};\n"},
        {"src/frame/bar.cpp", "void Bar::show() { Label41.setCaption(\"\"); self.Label41.hide(); }\n"},
        {"src/life/shop.h", "class Shop : public platform::Form {\n    platform::ControlArray<platform::Image> Image1;\n};\n"
                            "class Corner : public Shop {\n};\n"},
        {"src/life/shop.cpp", "void Shop::design() { Image1[0].show(); }\nvoid Buy(Shop& s) { s.Image1[1].hide(); }\n"},
        {"src/life/corner.cpp", "void Corner::paint() { this->Image1[2].show(); }\n"},
        {"src/match/far.cpp", "void Far(Game& g) { g.bar().Label41.show(); g.shop->Image1[0].show(); }\n"},
        {"src/savegame/line.cpp", "void Line(SavedGame& s) { s.Label41 = \"\"; }\n"},
    };
    EXPECT_EQ(NumberedNamesAbroad(sources),
              (std::set<std::string>{"Image1 in src/match/far.cpp", "Label41 in src/match/far.cpp"}));
}

TEST(PlainNames, NumberedNamesStayInsideTheirScreen)
{
    std::string report;
    for (const auto& place : NumberedNamesAbroad(testing_support::GameSources())) report += "  " + place + "\n";
    EXPECT_TRUE(report.empty()) << "numbered controls reached outside their screen:\n" << report;
}

// A refusal's text is read by the player: the quoted words of a GameError
// and of the list a RowAt names say no old word («pogegner»), only the
// game's own. The saved game's reader names its lines in src/savegame/.
std::set<std::string> OldWordsInRefusals(const std::map<std::string, std::string>& sources)
{
    static const std::regex kCall(R"(\b(?:GameError|RowAt)\()");
    static const std::regex kWord(R"([A-Za-z]+)");
    std::set<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file.starts_with("src/savegame/")) continue;
        for (std::sregex_iterator m(text.begin(), text.end(), kCall), end; m != end; ++m) {
            // The call's quoted words, up to its closing bracket.
            int depth = 1;
            for (auto i = static_cast<std::size_t>(m->position() + m->length()); i < text.size() && depth > 0; ++i) {
                if (text[i] == '(') ++depth;
                if (text[i] == ')') --depth;
                if (text[i] != '"') continue;
                std::size_t close = i + 1;
                while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
                const std::string quoted = text.substr(i + 1, close - i - 1);
                for (std::sregex_iterator w(quoted.begin(), quoted.end(), kWord), none; w != none; ++w) {
                    std::string word = w->str();
                    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
                    if (kOldWords.contains(word)) found.insert(word + " in " + file);
                }
                i = close;
            }
        }
    }
    return found;
}

TEST(PlainNames, TheCheckFindsOldWordsInRefusals)
{
    const std::map<std::string, std::string> sources = {
        {"src/week/a.cpp", "RowAt(c.runs->cupRivals, f(1), \"pogegner\") = x;\n"},
        {"src/life/b.cpp", "throw platform::GameError(\"Falta \" + std::string(\"Intgegner\") + \"(\");\nint ueber;\n"},
        {"src/match/c.cpp", "RowAt(rows, 0, \"rivales de copa\"); Label(\"pogegner\");\n"},
        {"src/savegame/d.cpp", "throw platform::GameError(\"pogegner\");\n"},
    };
    EXPECT_EQ(OldWordsInRefusals(sources),
              (std::set<std::string>{"intgegner in src/life/b.cpp", "pogegner in src/week/a.cpp"}));
}

TEST(PlainNames, RefusalsSayNoOldWord)
{
    std::string report;
    for (const auto& place : OldWordsInRefusals(testing_support::GameSources())) report += "  " + place + "\n";
    EXPECT_TRUE(report.empty()) << "old words in what a refusal tells the player:\n" << report;
}

}  // namespace
