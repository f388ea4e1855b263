// A rule's test builds no game: it hands the rule a RulesRig (a career,
// scripted draws, a hand clock, a recording port) and checks what came
// back. Only the tests that drive the game as a player does (a screen's
// test, a tour, a run from end to end) make a Game, and they are listed
// below; the build links them with the core, and every other test of the
// rule folders with the rules alone (tests/CMakeLists.txt reads the same
// list). A test file of the rule folders builds the game when it reaches
// game/game.h or the screen model (platform/form.h, which every screen's
// header includes) through its includes, its own folder's rigs and
// tests/support's headers among them, and through the .cpp files of those
// helpers, which its program links with it.

#include <gtest/gtest.h>

#include <algorithm>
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

// The test files of the rule folders that may build the game, each a
// screen's test, a tour or a run from end to end, or a rule's test still
// on GameRig that waits for its move to RulesRig. A new rule's test goes
// on RulesRig and stays off this list; a file moved to RulesRig leaves it
// (the check below fails while it is still listed). The build links the
// listed files with the core, the others with the rules alone.
const std::set<std::string> kBuildTheGame = {
#include "reliability/tests_with_the_game.inc"
};

const char* const kRuleTestFolders[] = {"career", "chance", "life", "match", "season", "savegame", "training", "week"};

fs::path TestsDir() { return fs::path(testing_support::FixturesDir()).parent_path(); }
fs::path SrcDir() { return fs::path(testing_support::SourceDir()); }

// Where a quoted include is found: beside the file, under tests/, under src/.
std::optional<fs::path> Resolve(const std::string& name, const fs::path& here)
{
    for (const fs::path& base : {here, TestsDir(), SrcDir()}) {
        const fs::path p = (base / name).lexically_normal();
        if (fs::is_regular_file(p)) return p;
    }
    return std::nullopt;
}

// The .cpp files of a helper's header under tests/: beside it or in
// support/ (where a folder's rig is compiled once), named as the header or
// as the header and a topic ("shown_texts_season_week.cpp"). A header of
// the game's sources is its library's, which the link checks.
std::vector<fs::path> OwnSources(const fs::path& header)
{
    std::vector<fs::path> sources;
    if (header.lexically_relative(TestsDir()).begin()->string() == "..") return sources;
    const std::string stem = header.stem().string();
    for (const fs::path& dir : {header.parent_path(), (TestsDir() / "support").lexically_normal()}) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            const fs::path& p = entry.path();
            const std::string name = p.stem().string();
            if (p.extension() == ".cpp" && !name.ends_with("_test") && (name == stem || name.starts_with(stem + "_"))) {
                sources.push_back(p.lexically_normal());
            }
        }
        if (dir == header.parent_path() && !sources.empty()) break;
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

// The chain of includes from `file` to the Game or the screen model, or
// empty when it reaches neither.
std::vector<std::string> ChainToTheGame(const fs::path& file, std::set<fs::path>& seen)
{
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re", std::regex::multiline);
    if (!seen.insert(file).second) return {};
    const fs::path game = (SrcDir() / "game" / "game.h").lexically_normal();
    const fs::path form = (SrcDir() / "platform" / "form.h").lexically_normal();
    if (file == game || file == form) return {file.filename().string()};
    const std::string text = testing_support::ReadText(file);
    for (std::sregex_iterator m(text.begin(), text.end(), include), e; m != e; ++m) {
        const std::string name = (*m)[1];
        const auto header = Resolve(name, file.parent_path());
        if (!header || header->extension() != ".h") continue;
        std::vector<std::string> chain = ChainToTheGame(*header, seen);
        if (!chain.empty()) {
            chain.insert(chain.begin(), name);
            return chain;
        }
    }
    if (file.extension() != ".h") return {};
    for (const fs::path& source : OwnSources(file)) {
        std::vector<std::string> chain = ChainToTheGame(source, seen);
        if (!chain.empty()) {
            chain.insert(chain.begin(), source.lexically_relative(TestsDir()).string());
            return chain;
        }
    }
    return {};
}

std::vector<std::string> ChainToTheGame(const fs::path& file)
{
    std::set<fs::path> seen;
    return ChainToTheGame(file.lexically_normal(), seen);
}

std::string Joined(const std::vector<std::string>& chain)
{
    std::string s;
    for (const auto& link : chain) s += (s.empty() ? "" : " -> ") + link;
    return s;
}

// Every test file of the rule folders ("week/league_round_test.cpp") and
// whether it builds the game, with the includes that lead there.
std::map<std::string, std::vector<std::string>> RuleFolderTests()
{
    std::map<std::string, std::vector<std::string>> tests;
    for (const char* folder : kRuleTestFolders) {
        for (const auto& entry : fs::directory_iterator(TestsDir() / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            tests[std::string(folder) + "/" + entry.path().filename().string()] = ChainToTheGame(entry.path());
        }
    }
    return tests;
}

// The check itself, on files of this checkout that lead to the game or not
// by each way there is.
TEST(RuleTests, TheGameIsFoundThroughEveryWayIn)
{
    struct Case {
        const char* file;
        bool buildsTheGame;
    };
    const Case cases[] = {
        {"support/game_rig.h", true},              // the game on the test host
        {"support/game_sheet.cpp", true},          // game/game.h itself
        {"support/match_parts.h", true},           // the screen model
        {"match/match_fixture.h", true},           // a folder's rig over GameRig
        {"support/game_sheet.h", true},            // names the Game, its .cpp includes it
        {"support/shown_texts.h", true},           // a .cpp of its own by topic includes a screen
        {"week/week_rules_rig.h", false},          // a folder's rig compiled in support/, on the rules
        {"support/rules_rig.h", false},            // the rules alone
        {"support/match_sheet.h", false},          // the sheet set in the career
        {"support/source_paths.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!ChainToTheGame(TestsDir() / c.file).empty(), c.buildsTheGame) << c.file;
    }
}

TEST(RuleTests, OnlyTheListedTestsBuildTheGame)
{
    const auto tests = RuleFolderTests();
    ASSERT_GT(tests.size(), 50u) << "no test files read under " << TestsDir();
    for (const auto& [file, chain] : tests) {
        if (chain.empty() || kBuildTheGame.contains(file)) continue;
        ADD_FAILURE() << file << " builds the game (" << Joined(chain)
                      << "): a rule's test takes a RulesRig (support/rules_rig.h); a screen's test, a tour or "
                         "an end-to-end run goes on the list in reliability/tests_with_the_game.inc";
    }
}

TEST(RuleTests, TheListNamesOnlyTestsThatBuildTheGame)
{
    const auto tests = RuleFolderTests();
    for (const std::string& file : kBuildTheGame) {
        const auto at = tests.find(file);
        if (at == tests.end()) {
            ADD_FAILURE() << file << " is listed but is no test file of the rule folders";
        } else if (at->second.empty()) {
            ADD_FAILURE() << file << " builds no game any more: take it off reliability/tests_with_the_game.inc";
        }
    }
}

}  // namespace
