// The build's list of rules and screens (cmake/rules.cmake) says the truth:
// a file kept out of the rules as a screen's is one, and a rule still
// listed as taking the whole game still does; once it no longer does, it
// leaves the list and the compiler holds it to the rules' context.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entries of `set(<name> ...)` in the CMake file, comments left out.
std::vector<std::string> CMakeList(const std::string& cmake, const std::string& name)
{
    const auto start = cmake.find("set(" + name);
    if (start == std::string::npos) return {};
    const auto end = cmake.find(')', start);
    std::istringstream body(cmake.substr(start + 4 + name.size(), end - start - 4 - name.size()));
    std::vector<std::string> entries;
    std::string word;
    while (body >> word) {
        if (word.starts_with('#')) {
            std::getline(body, word);
            continue;
        }
        entries.push_back(word);
    }
    return entries;
}

// Every class that is a screen: derived from platform::Form, directly or
// through another screen class.
std::set<std::string> ScreenClasses(const fs::path& src)
{
    static const std::regex derived(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))");
    std::map<std::string, std::string> base;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = ReadAll(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), derived), e; m != e; ++m) base[(*m)[1]] = (*m)[2];
    }
    std::set<std::string> screens;
    for (const auto& [name, parent] : base) {
        for (std::string b = parent; !b.empty();) {
            if (b == "platform::Form") {
                screens.insert(name);
                break;
            }
            const auto up = base.find(b);
            b = up == base.end() ? "" : up->second;
        }
    }
    return screens;
}

struct RuleLists {
    std::vector<std::string> folders, screens, onTheGame;
};

RuleLists ReadRuleLists()
{
    const std::string cmake = ReadAll(fs::path(testing_support::SourceDir()) / ".." / "cmake" / "rules.cmake");
    return {CMakeList(cmake, "QUINDARO_RULE_FOLDERS"), CMakeList(cmake, "QUINDARO_SCREEN_SOURCES"),
            CMakeList(cmake, "QUINDARO_RULES_ON_THE_GAME")};
}

TEST(RuleFiles, TheListsAreReadAndNameFilesOfTheRuleFolders)
{
    const RuleLists lists = ReadRuleLists();
    ASSERT_FALSE(lists.folders.empty());
    ASSERT_FALSE(lists.screens.empty());
    const fs::path src = testing_support::SourceDir();
    for (const auto* list : {&lists.screens, &lists.onTheGame}) {
        for (const std::string& file : *list) {
            EXPECT_TRUE(fs::is_regular_file(src / file)) << file << " is listed but not there";
            const std::string folder = file.substr(0, file.find('/'));
            EXPECT_TRUE(std::find(lists.folders.begin(), lists.folders.end(), folder) != lists.folders.end())
                << file << " is not in a rule folder";
        }
    }
}

TEST(RuleFiles, AFileKeptOutAsAScreensDefinesAScreensMembers)
{
    const fs::path src = testing_support::SourceDir();
    const std::set<std::string> screens = ScreenClasses(src);
    ASSERT_TRUE(screens.contains("NewsPage") && screens.contains("SeasonScreen")) << "no screens read under " << src;
    for (const std::string& file : ReadRuleLists().screens) {
        const std::string text = ReadAll(src / file);
        bool definesMembers = false;
        for (const std::string& screen : screens) definesMembers = definesMembers || text.find(screen + "::") != std::string::npos;
        EXPECT_TRUE(definesMembers) << file << " is listed as a screen's file, but defines no screen's members";
    }
}

TEST(RuleFiles, ARuleStillListedOnTheGameStillNamesIt)
{
    const fs::path src = testing_support::SourceDir();
    static const std::regex namesTheGame(R"(#include "game/game\.h"|\bGame&)");
    for (const std::string& file : ReadRuleLists().onTheGame) {
        EXPECT_TRUE(std::regex_search(ReadAll(src / file), namesTheGame))
            << file << " no longer takes the game: take it off QUINDARO_RULES_ON_THE_GAME in cmake/rules.cmake";
    }
}

TEST(RuleFiles, ARuleNamesNoGame)
{
    // The compiler keeps a rule from including the Game; this keeps it from
    // declaring one and passing it on.
    const fs::path src = testing_support::SourceDir();
    const RuleLists lists = ReadRuleLists();
    static const std::regex namesTheGame(R"(\bGame\b)");
    int rules = 0;
    for (const std::string& folder : lists.folders) {
        for (const auto& entry : fs::directory_iterator(src / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            const auto listed = [&](const std::vector<std::string>& list) {
                return std::find(list.begin(), list.end(), file) != list.end();
            };
            if (listed(lists.screens) || listed(lists.onTheGame)) continue;
            ++rules;
            EXPECT_FALSE(std::regex_search(ReadAll(entry.path()), namesTheGame)) << file << " is a rule and names the Game";
        }
    }
    EXPECT_GT(rules, 0);
}

}  // namespace
