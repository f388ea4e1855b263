// A screen's files write nothing of the career: they show it, and send what
// the player did to a rule. The check reads every screen's file (the build's
// list, cmake/rules.cmake, the shared frame and the top screens) for an assignment, an
// increment or a changing call on the career, reached directly or through a
// reference bound to a part of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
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

// Every line of a screen's file that writes the career: through the game's
// own career, or a reference bound to a part of it that is not const.
std::vector<int> CareerWrites(const std::string& text)
{
    std::vector<int> lines;
    for (const char* root : {"g.career", "g_.career"}) {
        for (int line : WritesThrough(text, root)) lines.push_back(line);
    }
    static const std::regex boundReference(R"(([\w:<>]+)\s*&\s*(\w+)\s*=\s*\*?\s*g_?\.career\b)");
    for (std::sregex_iterator m(text.begin(), text.end(), boundReference), e; m != e; ++m) {
        const std::size_t start = static_cast<std::size_t>(m->position(0));
        const std::size_t lineStart = text.rfind('\n', start) + 1;
        if (text.substr(lineStart, start - lineStart).find("const") != std::string::npos || (*m)[1] == "const") continue;
        const std::string rest = text.substr(static_cast<std::size_t>(m->position(0) + m->length(0)));
        const int offset = static_cast<int>(std::count(text.begin(), text.begin() + m->position(0) + m->length(0), '\n'));
        for (int line : WritesThrough(rest, (*m)[2])) lines.push_back(line + offset);
    }
    return lines;
}

TEST(ScreenWrites, TheCheckSeesAWriteAndLetsAReadBe)
{
    struct Case {
        const char* code;
        bool writes;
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
        {"label.setCaption(g_.career.profile->name);", false},
        {"if (g_.career.week->matchday == 0) return;", false},
        {"if (g_.career.week->matchday >= 3 && g.career.week->matchday <= 9) return;", false},
        {"const auto& runs = *g.career.runs;\nshown = runs.european;", false},
        {"const ProfileState& p = *g_.career.profile;\nname.setCaption(p.name);", false},
        {"PlayWeek(g_.rules());", false},
        {"const bool over = g_.career.week->matchday != 0;", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!CareerWrites(c.code).empty(), c.writes) << c.code;
}

// The screens' files: every file the build keeps out of the rules, the
// frame that every screen shares, and the top screens.
std::vector<fs::path> ScreenFiles()
{
    const fs::path src = testing_support::SourceDir();
    const std::string cmake = testing_support::ReadText(src / ".." / "cmake" / "rules.cmake");
    std::vector<fs::path> files;
    static const std::regex listed(R"(^\s+(\w+/\w+\.cpp)\s*$)");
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
        for (int line : CareerWrites(text)) {
            ADD_FAILURE() << file.lexically_relative(testing_support::SourceDir()).string() << ":" << line
                          << " writes the career: a rule named for what the player did should";
        }
    }
}

}  // namespace
