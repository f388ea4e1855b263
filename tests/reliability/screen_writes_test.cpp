// A screen's files write nothing of the career: they show it, and send what
// the player did to a rule. The check reads every screen's file (the build's
// list, cmake/rules.cmake, the shared frame and the top screens) for an
// assignment, an increment or a changing call on the career; for a press
// that runs more than one rule that changes the career, on any one way
// through its handler; and for a showing (Show…, Form_Load, Form_Activate)
// that runs a rule at all. The career is reached through the game's own
// career and rules, Game's bare `career`, `rules()` and `rules_` in its
// members, or a name bound to any of them or to a part of the career.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_files.h"
#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The end of the member chain that starts at `from`: names, `.`, `->`, and
// brackets and calls with what they hold.
std::size_t ChainEnd(const std::string& text, std::size_t from)
{
    std::size_t i = from;
    int depth = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (depth > 0) {
            if (c == '(' || c == '[') ++depth;
            if (c == ')' || c == ']') --depth;
            ++i;
        } else if (IsNameChar(c) || c == '.') {
            ++i;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') {
            i += 2;
        } else if (c == '(' || c == '[') {
            ++depth;
            ++i;
        } else {
            break;
        }
    }
    return i;
}

bool Changes(const std::string& chain)
{
    static const std::regex changingCall(R"(\.(push_back|emplace_back|insert|erase|clear|resize|assign|pop_back|swap)\()");
    return std::regex_search(chain, changingCall);
}

// The lines where `root` (a name, as a whole word, followed by `.` or `->`
// or standing alone) is written.
std::vector<int> WritesThrough(const std::string& text, const std::string& root)
{
    std::vector<int> lines;
    for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at + 1)) {
        if (at > 0 && (IsNameChar(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '>')) continue;
        const std::size_t rootEnd = at + root.size();
        if (rootEnd < text.size() && IsNameChar(text[rootEnd])) continue;
        const std::size_t end = ChainEnd(text, rootEnd);
        std::size_t op = end;
        while (op < text.size() && (text[op] == ' ' || text[op] == '\t')) ++op;
        const std::string after = text.substr(op, 2);
        std::size_t before = at;
        while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '*' || text[before - 1] == '(')) --before;
        const std::string prefix = before >= 2 ? text.substr(before - 2, 2) : "";
        const bool assigned = after.size() == 2 ? (after[0] == '=' && after[1] != '=') : after == "=";
        const bool written = assigned || after == "+=" || after == "-=" || after == "*=" || after == "/=" ||
                             after == "++" || after == "--" || prefix == "++" || prefix == "--" ||
                             Changes(text.substr(rootEnd, end - rootEnd));
        if (written) lines.push_back(static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1);
    }
    return lines;
}

// What stands for the career or the rules in a screens' code: the game's
// own (g.career, g_.career, g.rules(), g_.rules()); in Game's own members
// the bare `career`, `rules()` and `rules_`; and every name bound to one of
// them or to a part of the career, as a reference or a pointer that is not
// const, or as a copy of the rules (which hold references).
class Reach {
public:
    explicit Reach(bool gameMembers) : gameMembers_(gameMembers) {}

    // Whether `expr` is the career, a part of it or the rules.
    bool careerOrRules(const std::string& expr) const { return kindOf(expr) != Kind::None; }

    // What a write to the career goes through: "g_.career", "c" for
    // `Career& c = g_.career`, "r.career" for `Rules& r = g_.rules()`.
    std::vector<std::string> writeRoots() const
    {
        std::vector<std::string> roots{"g.career", "g_.career", "g.rules().career", "g_.rules().career"};
        if (gameMembers_) roots.insert(roots.end(), {"career", "this->career", "rules().career", "rules_.career"});
        return roots;
    }

    // The name one statement binds to the career, a part of it or the rules,
    // taken in from here on; the roots of the writes through it.
    std::vector<std::string> bind(const std::string& statement)
    {
        static const std::regex reference(
            R"(^\s*(const\s+)?[\w:<>]+(\s+const)?\s*([&*]+)\s*(const\s+)?(\w+)\s*(?:=\s*([^=][\s\S]*)|\(([\s\S]+)\))$)");
        static const std::regex copy(R"(^\s*(?:auto|(?:quindaro::)?Rules)\s+(\w+)\s*(?:=\s*([^=][\s\S]*)|\(([\s\S]+)\))$)");
        std::smatch m;
        if (std::regex_match(statement, m, reference)) {
            if (m[1].matched || m[2].matched || m[4].matched) return {};  // const: a read
            const std::string name = m[5];
            const Kind kind = kindOf(m[6].matched ? m[6].str() : m[7].str());
            if (kind == Kind::Career) {
                careerNames_.insert(name);
                return {name};
            }
            if (kind == Kind::Rules) {
                rulesNames_.insert(name);
                return {name + ".career", name + "->career"};
            }
        } else if (std::regex_match(statement, m, copy)) {
            if (kindOf(m[2].matched ? m[2].str() : m[3].str()) == Kind::Rules) {
                rulesNames_.insert(m[1]);
                return {m[1].str() + ".career"};
            }
        }
        return {};
    }

private:
    enum class Kind { None, Career, Rules };

    // The career's parts: members, pointers and rows after the root.
    static bool PartsOnly(const std::string& rest)
    {
        static const std::regex parts(R"(^(?:(?:\.|->)\w+(?:\[[^\]]*\])*)*$)");
        return std::regex_match(rest, parts);
    }

    Kind kindOf(std::string expr) const
    {
        const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        expr.erase(std::remove_if(expr.begin(), expr.end(), space), expr.end());
        const std::size_t start = expr.find_first_not_of("*&");
        if (start == std::string::npos) return Kind::None;
        expr.erase(0, start);
        // The root that `expr` starts with, whole, and what follows it.
        const auto after = [&](const std::string& root) -> std::optional<std::string> {
            if (!expr.starts_with(root) || (expr.size() > root.size() && IsNameChar(expr[root.size()]))) return std::nullopt;
            return expr.substr(root.size());
        };
        std::vector<std::string> careers{"g.career", "g_.career"};
        std::vector<std::string> rules{"g.rules()", "g_.rules()"};
        if (gameMembers_) {
            careers.insert(careers.end(), {"career", "this->career"});
            rules.insert(rules.end(), {"rules()", "this->rules()", "rules_"});
        }
        careers.insert(careers.end(), careerNames_.begin(), careerNames_.end());
        rules.insert(rules.end(), rulesNames_.begin(), rulesNames_.end());
        for (const std::string& root : careers) {
            if (const auto rest = after(root); rest && PartsOnly(*rest)) return Kind::Career;
        }
        for (const std::string& root : rules) {
            const auto rest = after(root);
            if (!rest) continue;
            if (rest->empty()) return Kind::Rules;
            for (const char* career : {".career", "->career"}) {
                const std::string part = rest->substr(0, std::string(career).size());
                const std::string more = rest->substr(part.size());
                if (part == career && (more.empty() || !IsNameChar(more[0])) && PartsOnly(more)) return Kind::Career;
            }
        }
        return Kind::None;
    }

    bool gameMembers_;
    std::set<std::string> careerNames_, rulesNames_;
};

// The statements of a stretch of code, each with where it ends: split at
// semicolons and braces.
template <class Each>
void ForEachStatement(const std::string& code, Each each)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i <= code.size(); ++i) {
        if (i == code.size() || code[i] == ';' || code[i] == '{' || code[i] == '}') {
            each(code.substr(from, i - from), i);
            from = i + 1;
        }
    }
}

// Every line of a screen's file that writes the career: through the game's
// own career or rules, Game's own in its members' file (`gameMembers`), or
// a name bound to them or to a part of the career, from its binding on.
std::vector<int> CareerWrites(const std::string& text, bool gameMembers = false)
{
    const std::string code = testing_support::CodeOnly(text);
    Reach reach(gameMembers);
    std::vector<int> lines;
    const auto writesFrom = [&](const std::string& root, std::size_t from) {
        const int offset = static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(from), '\n'));
        for (int line : WritesThrough(code.substr(from), root)) lines.push_back(line + offset);
    };
    for (const std::string& root : reach.writeRoots()) writesFrom(root, 0);
    ForEachStatement(code, [&](const std::string& statement, std::size_t end) {
        for (const std::string& root : reach.bind(statement)) writesFrom(root, end);
    });
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// Whether a file defines members of Game, whose own career and rules are
// the bare `career` and `rules()`.
bool DefinesGameMembers(const std::string& text)
{
    static const std::regex member(R"(^[A-Za-z_][^\n;]*\bGame::~?\w+\s*\()");
    std::istringstream lines(testing_support::CodeOnly(text));
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, member)) return true;
    }
    return false;
}

TEST(ScreenWrites, TheCheckSeesAWriteAndLetsAReadBe)
{
    struct Case {
        const char* code;
        bool writes;
        bool gameMembers = false;  // the code stands in Game's members' file
    };
    const Case cases[] = {
        {"g_.career.week->matchday = 0;", true},
        {"    g.career.league->clubRow = choice.clubRow.value_or(9);", true},
        {"*g.career.news = NewsBeforeTheSetUp();", true},
        {"++g_.career.record->season;", true},
        {"g_.career.record->goals[2] += 1;", true},
        {"g_.career.record->scorerNames.push_back(name);", true},
        {"auto& runs = *g.career.runs;\nruns.european = EuropeanRun::UefaCup;", true},
        {"TrainingState& t = *g_.career.training;\nt.points--;", true},
        // the career, or the rules that hold it, under a name of their own
        {"Career& c = g_.career;\nc.week->matchday = 0;", true},
        {"auto& c = g.career;\n++c.record->season;", true},
        {"Career* c = &g_.career;\nc->week->matchday = 0;", true},
        {"Rules& r = g_.rules();\nr.career.week->matchday = 0;", true},
        {"auto r = g_.rules();\nr.career.record->goals[0] += 1;", true},
        {"g_.rules().career.week->matchday = 0;", true},
        {"auto& c = g_.career;\nauto& week = *c.week;\nweek.matchday = 0;", true},
        // Game's own career, in Game's members
        {"void Game::startFreshCareer()\n{\n    career = FreshCareer();\n}\n", true, true},
        {"void Game::clear()\n{\n    rules().career.week->matchday = 0;\n}\n", true, true},
        {"label.setCaption(g_.career.profile->name);", false},
        {"if (g_.career.week->matchday == 0) return;", false},
        {"if (g_.career.week->matchday >= 3 && g.career.week->matchday <= 9) return;", false},
        {"const auto& runs = *g.career.runs;\nshown = runs.european;", false},
        {"const ProfileState& p = *g_.career.profile;\nname.setCaption(p.name);", false},
        {"const Career& c = g_.career;\nshown = c.week->matchday;", false},
        {"auto s = *g_.career.score;\ns.total = 0;", false},  // a copy
        {"Rules& r = g_.rules();\nr.random.randomize();", false},
        {"PlayWeek(g_.rules());", false},
        {"const bool over = g_.career.week->matchday != 0;", false},
        {"// career = FreshCareer();", false, true},
        {"Game::Game(const Services& s)\n    : rules_{career, session}\n{\n}\n"
         "std::string Game::flag() { return f(career.league->nation); }",
         false, true},
        // elsewhere a bare career is a name of the screen's own
        {"void A::Reset()\n{\n    career = 0;\n}\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!CareerWrites(c.code, c.gameMembers).empty(), c.writes) << c.code;
    // the line of the write, counted through the binding
    EXPECT_EQ(CareerWrites("Rules& r = g_.rules();\n\nr.career.week->matchday = 0;"), std::vector<int>{3});
}

// The screens' files: every file the build keeps out of the rules, the
// frame that every screen shares, and the top screens.
std::vector<fs::path> ScreenFiles()
{
    const fs::path src = testing_support::SourceDir();
    const std::string cmake = testing_support::ReadText(src / ".." / "cmake" / "rules.cmake");
    std::vector<fs::path> files;
    // A list's last file closes it on its own line: "  training/training_screen.cpp)".
    static const std::regex listed(R"(^\s+(\w+/\w+\.cpp)\)?\s*$)");
    std::istringstream lines(cmake);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, listed)) files.push_back(src / m[1].str());
    }
    for (const char* folder : {"frame", "top"}) {
        for (const auto& entry : fs::directory_iterator(src / folder)) {
            if (entry.path().extension() == ".cpp") files.push_back(entry.path());
        }
    }
    return files;
}

TEST(ScreenWrites, NoScreensFileWritesTheCareer)
{
    const std::vector<fs::path> files = ScreenFiles();
    ASSERT_GT(files.size(), 20u) << "the screens' files were not found under " << testing_support::SourceDir();
    for (const fs::path& file : files) {
        const std::string text = testing_support::ReadText(file);
        ASSERT_FALSE(text.empty()) << file;
        for (int line : CareerWrites(text, DefinesGameMembers(text))) {
            ADD_FAILURE() << file.lexically_relative(testing_support::SourceDir()).string() << ":" << line
                          << " writes the career: a rule named for what the player did should";
        }
    }
}

// One press, one rule. A screen's handler sends what the player did to one
// rule named for it, which runs whatever that press changes; two rules
// that change the career on one way through a handler (two calls in a row,
// or one in a helper of the screens that the handler calls) are a press
// split between the screens and the rules. The ways through a handler are
// its branches: of an if and its else, and of a switch's cases, only one
// runs.

// The rules that change the career: every function of the game declared
// with a parameter that is the rules, the career or one of its topics, not
// const.
std::set<std::string> ChangingRules(const std::map<std::string, std::string>& sources)
{
    static const std::regex declared(R"(\b([A-Za-z_]\w*)\s*\(([^()]*)\)\s*(?:const\s*)?(?:;|\{|->))");
    static const std::regex changes(R"(^\s*(?:quindaro::)?(?:Rules|Career|\w+State)\s*&)");
    std::set<std::string> names;
    for (const auto& [path, text] : sources) {
        const std::string code = testing_support::CodeOnly(text);
        for (std::sregex_iterator m(code.begin(), code.end(), declared), e; m != e; ++m) {
            std::istringstream params((*m)[2].str());
            for (std::string p; std::getline(params, p, ',');) {
                if (std::regex_search(p, changes)) names.insert((*m)[1]);
            }
        }
    }
    return names;
}

// The closer of the bracket that opens at `open`; the end of the text if none.
std::size_t Closer(const std::string& code, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '[' || code[i] == '{') {
            ++depth;
        } else if ((code[i] == ')' || code[i] == ']' || code[i] == '}') && --depth == 0) {
            return i;
        }
    }
    return code.size();
}

int LineAt(const std::string& code, std::size_t at)
{
    return static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n')) + 1;
}

// A function of a screens' file, or one statement of a constructor (each
// hands a control its handler).
struct Definition {
    std::string file;
    std::string name;  // "Class::Member", or a free function's
    int line = 0;
    std::string body;  // what runs, its braces left out

    std::string owner() const
    {
        const auto at = name.rfind("::");
        return at == std::string::npos ? "" : name.substr(0, at);
    }
    std::string member() const
    {
        const auto at = name.rfind("::");
        return at == std::string::npos ? name : name.substr(at + 2);
    }
};

// The functions a file defines, found as they are written: the name, then
// the body's braces, either in the first column on lines of their own or on
// the name's own line.
std::vector<Definition> Definitions(const std::string& file, const std::string& text)
{
    static const std::regex named(R"(([A-Za-z_~][\w:~]*)\s*\()");
    const std::string code = testing_support::CodeOnly(text);
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') starts.push_back(i + 1);
    }
    const auto lineText = [&](std::size_t k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : code.size();
        return code.substr(starts[k], end - starts[k]);
    };
    const auto ends = [](const std::string& line) {
        const auto last = line.find_last_not_of(" \t\r");
        return last == std::string::npos ? '\0' : line[last];
    };
    std::vector<Definition> found;
    const auto add = [&](const std::string& head, std::size_t open) {
        std::smatch m;
        if (!std::regex_search(head, m, named)) return;
        const std::string name = m[1];
        const std::size_t close = Closer(code, open);
        const std::string body = code.substr(open + 1, close - open - 1);
        // A constructor's name is its class's: "A::A".
        const auto at = name.rfind("::");
        const auto before = at == std::string::npos || at == 0 ? std::string::npos : name.rfind("::", at - 1);
        const std::size_t cls = before == std::string::npos ? 0 : before + 2;
        const bool constructor = at != std::string::npos && name.substr(cls, at - cls) == name.substr(at + 2);
        if (!constructor) {
            found.push_back({file, name, LineAt(code, open), body});
            return;
        }
        std::size_t from = 0;
        for (std::size_t i = 0; i <= body.size(); ++i) {
            if (i < body.size() && (body[i] == '(' || body[i] == '[' || body[i] == '{')) {
                i = Closer(body, i);
            } else if (i == body.size() || body[i] == ';') {
                found.push_back({file, name, LineAt(code, open + 1 + from), body.substr(from, i - from)});
                from = i + 1;
            }
        }
    };
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::string line = lineText(k);
        if (line == "{" || line.starts_with("{ ")) {
            std::string head;
            for (std::size_t j = k; j-- > 0;) {
                const std::string before = lineText(j);
                if (before.find_first_not_of(" \t\r") == std::string::npos || ends(before) == ';' || ends(before) == '{' ||
                    ends(before) == '}')
                    break;
                head = before + "\n" + head;
            }
            add(head, starts[k]);
        } else if (!line.empty() && line[0] != ' ' && line[0] != '}' && line[0] != '#' && ends(line) == '}' &&
                   !line.starts_with("namespace") && line.find('(') != std::string::npos) {
            // a definition on one line: the body's braces after the parameters
            const std::size_t params = line.find('(');
            const std::size_t open = line.find('{', Closer(line, params));
            if (open != std::string::npos) add(line.substr(0, open), starts[k] + open);
        }
    }
    return found;
}

// The most rules that change the career on one way through a definition,
// in the order they run; the helpers of the screens it calls counted in. A
// rule counts when it is handed the career, a part of it or the rules
// (under any name bound to them, Game's own in Game's members); with
// `whateverHanded`, a rule counts whatever it is handed, a copy too.
class RulesOnOneWay {
public:
    RulesOnOneWay(std::vector<Definition> definitions, std::set<std::string> rules, bool whateverHanded = false)
        : definitions_(std::move(definitions)), rules_(std::move(rules)), whateverHanded_(whateverHanded)
    {
    }

    const std::vector<Definition>& definitions() const { return definitions_; }

    std::vector<std::string> of(std::size_t d)
    {
        if (const auto known = done_.find(d); known != done_.end()) return known->second;
        if (!running_.insert(d).second) return {};  // a call back into itself adds nothing
        const Definition& def = definitions_[d];
        Reach reach(def.owner() == "Game");
        ForEachStatement(def.body, [&reach](const std::string& statement, std::size_t) { reach.bind(statement); });
        reaching_.push_back(std::move(reach));
        auto run = sequence(def.body, 0, def.body.size(), def.owner());
        reaching_.pop_back();
        running_.erase(d);
        done_[d] = run;
        return run;
    }

private:
    using Run = std::vector<std::string>;

    static Run longer(Run a, Run b) { return a.size() >= b.size() ? a : b; }
    static void append(Run& run, const Run& more) { run.insert(run.end(), more.begin(), more.end()); }

    static std::size_t skipSpace(const std::string& code, std::size_t i, std::size_t to)
    {
        while (i < to && std::isspace(static_cast<unsigned char>(code[i])) != 0) ++i;
        return i;
    }
    static std::string wordAt(const std::string& code, std::size_t i, std::size_t to)
    {
        std::size_t end = i;
        while (end < to && IsNameChar(code[end])) ++end;
        return code.substr(i, end - i);
    }
    // The end of an expression statement: its semicolon, outside brackets.
    static std::size_t statementEnd(const std::string& code, std::size_t i, std::size_t to)
    {
        for (; i < to; ++i) {
            if (code[i] == '(' || code[i] == '[' || code[i] == '{') i = std::min(Closer(code, i), to);
            else if (code[i] == ';') return i;
        }
        return to;
    }

    Run sequence(const std::string& code, std::size_t from, std::size_t to, const std::string& owner)
    {
        Run run;
        for (std::size_t i = skipSpace(code, from, to); i < to; i = skipSpace(code, i, to)) {
            auto [ran, next] = statement(code, i, to, owner);
            append(run, ran);
            i = std::max(next, i + 1);
        }
        return run;
    }

    std::pair<Run, std::size_t> statement(const std::string& code, std::size_t i, std::size_t to, const std::string& owner)
    {
        if (code[i] == '{') {
            const std::size_t close = std::min(Closer(code, i), to);
            return {sequence(code, i + 1, close, owner), close + 1};
        }
        const std::string word = wordAt(code, i, to);
        const auto parens = [&](std::size_t at, Run& run) {
            const std::size_t open = code.find('(', at);
            const std::size_t close = std::min(Closer(code, open), to);
            append(run, calls(code.substr(open, close - open + 1), owner));
            return close + 1;
        };
        if (word == "if") {
            Run run;
            auto [then, next] = statement(code, skipSpace(code, parens(i, run), to), to, owner);
            const std::size_t after = skipSpace(code, next, to);
            if (wordAt(code, after, to) == "else") {
                auto [otherwise, end] = statement(code, skipSpace(code, after + 4, to), to, owner);
                append(run, longer(then, otherwise));
                return {run, end};
            }
            append(run, then);
            return {run, next};
        }
        if (word == "for" || word == "while") {
            Run run;
            auto [body, next] = statement(code, skipSpace(code, parens(i, run), to), to, owner);
            append(run, body);
            return {run, next};
        }
        if (word == "do") {
            auto [body, next] = statement(code, skipSpace(code, i + 2, to), to, owner);
            Run run = body;
            return {run, statementEnd(code, parens(next, run), to) + 1};
        }
        if (word == "switch") {
            Run run;
            const std::size_t open = code.find('{', parens(i, run));
            const std::size_t close = std::min(Closer(code, open), to);
            // The cases, each from its label on: only one of them runs.
            std::vector<std::pair<std::size_t, std::size_t>> labels;  // where each label starts, and its case's code
            for (std::size_t k = open + 1; k < close; ++k) {
                if (code[k] == '(' || code[k] == '[' || code[k] == '{') {
                    k = Closer(code, k);
                } else if ((k == 0 || !IsNameChar(code[k - 1])) &&
                           (wordAt(code, k, close) == "case" || wordAt(code, k, close) == "default")) {
                    std::size_t colon = k;
                    while (colon < close && (code[colon] != ':' || code[colon + 1] == ':')) colon += code[colon] == ':' ? 2 : 1;
                    labels.emplace_back(k, colon + 1);
                    k = colon;
                }
            }
            Run most;
            for (std::size_t l = 0; l < labels.size(); ++l) {
                const std::size_t end = l + 1 < labels.size() ? labels[l + 1].first : close;
                most = longer(most, sequence(code, labels[l].second, end, owner));
            }
            append(run, most);
            return {run, close + 1};
        }
        const std::size_t end = statementEnd(code, i, to);
        return {calls(code.substr(i, end - i), owner), end + 1};
    }

    // The rules an expression runs: a rule handed the career or the rules,
    // or a function of the screens, with the rules on its busiest way.
    Run calls(const std::string& text, const std::string& owner)
    {
        static const std::regex call(R"((\.|->|::)?\s*\b([A-Za-z_]\w*)\s*\()");
        static const std::set<std::string> keywords{"if", "for", "while", "switch", "return", "sizeof", "catch", "decltype"};
        Run run;
        for (std::sregex_iterator m(text.begin(), text.end(), call), e; m != e; ++m) {
            const std::string name = (*m)[2];
            if (keywords.contains(name)) continue;
            const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0)) - 1;
            const std::size_t close = Closer(text, open);
            bool handedTheCareer = false;
            std::size_t from = open + 1;
            for (std::size_t k = open + 1; k <= close && k < text.size(); ++k) {
                if (k < close && (text[k] == '(' || text[k] == '[' || text[k] == '{')) {
                    k = Closer(text, k);
                } else if (k == close || text[k] == ',') {
                    handedTheCareer = handedTheCareer || reaching_.back().careerOrRules(text.substr(from, k - from));
                    from = k + 1;
                }
            }
            const std::string through = (*m)[1];
            // Whatever it is handed, a rule is a free function: a member
            // called on a part of the career is its read.
            const bool freeCall = through.empty() || through == "::";
            if ((handedTheCareer || (whateverHanded_ && freeCall)) && rules_.contains(name)) {
                run.push_back(name);
                continue;
            }
            // A screen is reached through its handle or a name bound to it;
            // a member of what a call returned (a rule's engine) is no
            // screen's.
            if ((through == "." || through == "->") && m->position(1) > 0 && text[static_cast<std::size_t>(m->position(1)) - 1] == ')')
                continue;
            Run most;
            bool ownMember = false;
            if (through.empty() && !owner.empty()) {
                for (std::size_t d = 0; d < definitions_.size(); ++d) {
                    if (definitions_[d].name == owner + "::" + name) {
                        ownMember = true;
                        most = longer(most, of(d));
                    }
                }
            }
            if (!ownMember) {
                for (std::size_t d = 0; d < definitions_.size(); ++d) {
                    const Definition& def = definitions_[d];
                    const bool match = through.empty() || through == "::" ? def.name == name || def.member() == name
                                                                          : def.member() == name && !def.owner().empty();
                    if (match && def.owner() != def.member()) most = longer(most, of(d));
                }
            }
            append(run, most);
        }
        return run;
    }

    std::vector<Definition> definitions_;
    std::set<std::string> rules_;
    bool whateverHanded_;
    std::vector<Reach> reaching_;  // what stands for the career in each definition being walked
    std::map<std::size_t, Run> done_;
    std::set<std::size_t> running_;
};

// Every definition that runs two rules or more on one way through it, with
// the rules it runs.
std::vector<std::pair<Definition, std::vector<std::string>>> CrowdedPresses(
    const std::vector<std::pair<std::string, std::string>>& files, const std::set<std::string>& rules)
{
    std::vector<Definition> definitions;
    for (const auto& [file, text] : files) {
        for (Definition& d : Definitions(file, text)) definitions.push_back(std::move(d));
    }
    RulesOnOneWay ways(std::move(definitions), rules);
    std::vector<std::pair<Definition, std::vector<std::string>>> crowded;
    for (std::size_t d = 0; d < ways.definitions().size(); ++d) {
        auto run = ways.of(d);
        if (run.size() >= 2) crowded.emplace_back(ways.definitions()[d], std::move(run));
    }
    return crowded;
}

// Showing runs no rule: a show path (Show…, Form_Load, Form_Activate) shows
// the career as it stands; what a page settles on opening, the rule that
// opens it settles. Any rule counts here, whatever it is handed: one run on
// a copy of the career is still a rule run by the showing.
bool ShowPath(const std::string& member)
{
    return member == "Form_Activate" || member == "Form_Load" ||
           (member.starts_with("Show") && (member.size() == 4 || std::isupper(static_cast<unsigned char>(member[4])) != 0));
}

// Every show path that runs a rule, with the rules on its busiest way.
std::vector<std::pair<Definition, std::vector<std::string>>> ShowsThatRunRules(
    const std::vector<std::pair<std::string, std::string>>& files, const std::set<std::string>& rules)
{
    std::vector<Definition> definitions;
    for (const auto& [file, text] : files) {
        for (Definition& d : Definitions(file, text)) definitions.push_back(std::move(d));
    }
    RulesOnOneWay ways(std::move(definitions), rules, true);
    std::vector<std::pair<Definition, std::vector<std::string>>> running;
    for (std::size_t d = 0; d < ways.definitions().size(); ++d) {
        if (!ShowPath(ways.definitions()[d].member())) continue;
        auto run = ways.of(d);
        if (!run.empty()) running.emplace_back(ways.definitions()[d], std::move(run));
    }
    return running;
}

TEST(ScreenWrites, TheCheckSeesAPressThatRunsTwoRules)
{
    const std::set<std::string> rules{"PlayWeek", "CloseSeason", "BookCash", "Training", "CapSkills"};
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::string> crowded;  // the definitions named
    };
    const Case cases[] = {
        {"two rules in a row",
         "void SeasonBreakScreen::Command1_Click()\n{\n    BookCash(g_.career, 5);\n    CloseSeason(g_.rules());\n}\n",
         {"SeasonBreakScreen::Command1_Click"}},
        {"a rule handed a topic, then the rules",
         "void Open(Game& g)\n{\n    CapSkills(*g.career.training);\n    PlayWeek(g.rules());\n    g.trainingScreen->show();\n}\n",
         {"Open"}},
        {"one rule, then what it returned shown",
         "void Open(Game& g)\n{\n    const WeekPlayed w = PlayWeek(g.rules());\n    ShowWeekPlayed(g, w);\n}\n",
         {}},
        {"the branches of an if and its else",
         "void A::Click(int i)\n{\n    if (i == 0) {\n        PlayWeek(g_.rules());\n    } else if (i == 1)\n        "
         "CloseSeason(g_.rules());\n    else\n        BookCash(g_.career, 1);\n}\n",
         {}},
        {"a rule before the branches, one in a branch",
         "void A::Click(int i)\n{\n    BookCash(g_.career, 1);\n    if (i == 0) return;\n    else PlayWeek(g_.rules());\n}\n",
         {"A::Click"}},
        {"the cases of a switch",
         "void Navigate(Game& g, int icon)\n{\n    switch (icon) {\n    case Kind::One:\n        PlayWeek(g.rules());\n        "
         "break;\n    case 2: {\n        CloseSeason(g.rules());\n        break;\n    }\n    default:\n        break;\n    }\n}\n",
         {}},
        {"a helper of the screens that runs a rule, after a rule",
         "void A::Helper()\n{\n    PlayWeek(g_.rules());\n}\n\nvoid A::Click()\n{\n    BookCash(g_.career, 1);\n    Helper();\n}\n",
         {"A::Click"}},
        {"another screen's member that runs a rule, after a rule",
         "void B::Open() { CloseSeason(g_.rules()); }\n\nvoid A::Click()\n{\n    BookCash(g_.career, 1);\n    g_.b->Open();\n}\n",
         {"A::Click"}},
        {"a read of the career, and a rule handed what is no career",
         "void A::Show()\n{\n    caption.setCaption(SkillOf(g_.career, Skill::Fitness));\n    Training(state);\n    "
         "PlayWeek(g_.rules());\n}\n",
         {}},
        {"a constructor's handlers, each a press of its own",
         "A::A(Game& g)\n    : Form(g.stage(), \"a\"), g_(g)\n{\n    b.onClick = [this] { PlayWeek(g_.rules()); };\n    "
         "c.onClick = [this] { CloseSeason(g_.rules()); };\n}\n",
         {}},
        {"a lambda's body in a constructor that runs two",
         "A::A(Game& g)\n    : Form(g.stage(), \"a\"), g_(g)\n{\n    b.onClick = [this] {\n        PlayWeek(g_.rules());\n        "
         "CapSkills(*g_.career.training);\n    };\n}\n",
         {"A::A"}},
        {"a rule in a loop's body, after one",
         "void A::Click()\n{\n    CapSkills(*g_.career.training);\n    for (int i = 0; i < 3; ++i) BookCash(g_.career, i);\n}\n",
         {"A::Click"}},
        {"two rules through a name bound to the career",
         "void A::Click()\n{\n    Career& c = g_.career;\n    BookCash(c, 1);\n    CapSkills(*c.training);\n}\n", {"A::Click"}},
        {"two rules through auto& bound to the career",
         "void A::Click()\n{\n    auto& c = g_.career;\n    BookCash(c, 1);\n    PlayWeek(g_.rules());\n}\n", {"A::Click"}},
        {"two rules through a pointer to the career",
         "void A::Click()\n{\n    Career* c = &g_.career;\n    BookCash(*c, 1);\n    CapSkills(*c->training);\n}\n", {"A::Click"}},
        {"two rules through a name bound to the rules",
         "void A::Click()\n{\n    Rules& r = g_.rules();\n    PlayWeek(r);\n    CloseSeason(r);\n}\n", {"A::Click"}},
        {"two rules through a copy of the rules, one handed its career",
         "void A::Click()\n{\n    auto r = g.rules();\n    PlayWeek(r);\n    BookCash(r.career, 2);\n}\n", {"A::Click"}},
        {"a topic bound through a name bound to the career",
         "void A::Click()\n{\n    auto& c = g_.career;\n    TrainingState& t = *c.training;\n    Training(t);\n    BookCash(c, "
         "1);\n}\n",
         {"A::Click"}},
        {"one rule through a name bound to the rules, a read through a const one",
         "void A::Click()\n{\n    const Career& seen = g_.career;\n    Rules& r = g_.rules();\n    BookCash(seen, 1);\n    "
         "PlayWeek(r);\n}\n",
         {}},
        {"a copy of the career handed to a rule changes nothing",
         "void A::Click()\n{\n    auto c = g_.career;\n    BookCash(c, 1);\n    PlayWeek(g_.rules());\n}\n", {}},
        {"Game's own career and rules in its members",
         "void Game::playWeek()\n{\n    BookCash(career, 1);\n    PlayWeek(rules());\n}\n", {"Game::playWeek"}},
        {"Game's own rules as it holds them",
         "void Game::closeSeason()\n{\n    CloseSeason(rules_);\n    PlayWeek(this->rules());\n}\n", {"Game::closeSeason"}},
        {"a bare career is the game's in Game's members only",
         "void A::Click()\n{\n    BookCash(career, 1);\n    PlayWeek(rules());\n}\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> named;
        for (const auto& [def, run] : CrowdedPresses({{"a.cpp", c.code}}, rules)) named.push_back(def.name);
        EXPECT_EQ(named, c.crowded) << c.what;
    }
}

TEST(ScreenWrites, TheCheckSeesAShowThatRunsARule)
{
    const std::set<std::string> rules{"PlayWeek", "SortClubsByStrength", "RecomputeCareerScore", "BookCash"};
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::string> running;  // the show paths named
    };
    const Case cases[] = {
        {"a show that sorts the career",
         "void SeasonScreen::ShowTable()\n{\n    SortClubsByStrength(g_.career);\n    "
         "ShowRows(List1, g_.career.leagueTable->names);\n}\n",
         {"SeasonScreen::ShowTable"}},
        {"an activation that runs a rule through a helper",
         "void A::Sort() { SortClubsByStrength(g_.career); }\n\nvoid A::Form_Activate()\n{\n    ShowHeader();\n    Sort();\n}\n",
         {"A::Form_Activate"}},
        {"a load that runs a rule through a name bound to the rules",
         "void A::Form_Load()\n{\n    Rules& r = g_.rules();\n    PlayWeek(r);\n}\n", {"A::Form_Load"}},
        {"a show that runs a rule on a copy of the career",
         "void A::ShowScore()\n{\n    CareerScoreState s = *g_.career.score;\n    RecomputeCareerScore(s);\n    "
         "score.setCaption(numText(s.total));\n}\n",
         {"A::ShowScore"}},
        {"a show that shows another screen's show, which runs a rule",
         "void B::ShowAll() { BookCash(g_.career, 1); }\n\nvoid ShowPages(Game& g)\n{\n    g.b->ShowAll();\n}\n",
         {"B::ShowAll", "ShowPages"}},
        {"a show that reads",
         "void A::ShowScore()\n{\n    const CareerScoreState s = ScoreAsItStands(*g_.career.score);\n    "
         "score.setCaption(numText(s.total));\n}\n",
         {}},
        {"a press that runs one rule, then shows",
         "void A::Command1_Click()\n{\n    PlayWeek(g_.rules());\n    ShowTable();\n}\n\nvoid A::ShowTable() { List1.clear(); }\n",
         {}},
        {"a name that only starts like a show",
         "void A::Shower() { PlayWeek(g_.rules()); }\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> named;
        for (const auto& [def, run] : ShowsThatRunRules({{"a.cpp", c.code}}, rules)) named.push_back(def.name);
        EXPECT_EQ(named, c.running) << c.what;
    }
}

TEST(ScreenWrites, APressRunsOneRuleThatChangesTheCareer)
{
    const std::set<std::string> rules = ChangingRules(testing_support::GameSources());
    ASSERT_TRUE(rules.contains("PlayWeek") && rules.contains("CloseSeason")) << "the game's rules were not found";
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& file : ScreenFiles()) {
        files.emplace_back(file.lexically_relative(testing_support::SourceDir()).string(), testing_support::ReadText(file));
    }
    for (const auto& [def, run] : CrowdedPresses(files, rules)) {
        std::string named;
        for (const std::string& rule : run) named += (named.empty() ? "" : ", ") + rule;
        ADD_FAILURE() << def.file << ":" << def.line << " " << def.name << " runs " << run.size()
                      << " rules that change the career on one way through it (" << named
                      << "): one rule named for what the player did should run them";
    }
}

TEST(ScreenWrites, ShowingRunsNoRule)
{
    const std::set<std::string> rules = ChangingRules(testing_support::GameSources());
    ASSERT_TRUE(rules.contains("SortClubsByStrength") && rules.contains("RecomputeCareerScore"))
        << "the game's rules were not found";
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& file : ScreenFiles()) {
        files.emplace_back(file.lexically_relative(testing_support::SourceDir()).string(), testing_support::ReadText(file));
    }
    for (const auto& [def, run] : ShowsThatRunRules(files, rules)) {
        std::string named;
        for (const std::string& rule : run) named += (named.empty() ? "" : ", ") + rule;
        ADD_FAILURE() << def.file << ":" << def.line << " " << def.name << " shows the career and runs " << named
                      << ": the rule that opens the page should";
    }
}

}  // namespace
