// The build's lists of screens (cmake/rules.cmake) say the truth: a file
// kept out of the rules as a screen's is one, a file kept on the screens'
// side needs the Game, and every other file of the rule folders, the
// compiler holding it to the rules' context, names no Game.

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

#include "support/source_files.h"
#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CMakeList;

// Every class that is a screen: derived from platform::Form, directly or
// through another screen class.
std::set<std::string> ScreenClasses(const fs::path& src)
{
    static const std::regex derived(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))");
    std::map<std::string, std::string> base;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = testing_support::ReadText(entry.path());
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
    std::vector<std::string> folders, screens, screenSide;
    bool keptOut(const std::string& file) const
    {
        return std::find(screens.begin(), screens.end(), file) != screens.end() ||
               std::find(screenSide.begin(), screenSide.end(), file) != screenSide.end();
    }
};

RuleLists ReadRuleLists()
{
    const std::string cmake = testing_support::ReadText(fs::path(testing_support::SourceDir()) / ".." / "cmake" / "rules.cmake");
    return {CMakeList(cmake, "QUINDARO_RULE_FOLDERS"), CMakeList(cmake, "QUINDARO_SCREEN_SOURCES"),
            CMakeList(cmake, "QUINDARO_SCREEN_SIDE_SOURCES")};
}

TEST(RuleFiles, TheListsAreReadAndNameFilesOfTheRuleFolders)
{
    const RuleLists lists = ReadRuleLists();
    ASSERT_FALSE(lists.folders.empty());
    ASSERT_FALSE(lists.screens.empty());
    ASSERT_FALSE(lists.screenSide.empty());
    const fs::path src = testing_support::SourceDir();
    std::vector<std::string> keptOut = lists.screens;
    keptOut.insert(keptOut.end(), lists.screenSide.begin(), lists.screenSide.end());
    for (const std::string& file : keptOut) {
        EXPECT_TRUE(fs::is_regular_file(src / file)) << file << " is listed but not there";
        const std::string folder = file.substr(0, file.find('/'));
        EXPECT_TRUE(std::find(lists.folders.begin(), lists.folders.end(), folder) != lists.folders.end())
            << file << " is not in a rule folder";
    }
}

TEST(RuleFiles, AFileKeptOutAsAScreensDefinesAScreensMembers)
{
    const fs::path src = testing_support::SourceDir();
    const std::set<std::string> screens = ScreenClasses(src);
    ASSERT_TRUE(screens.contains("NewsPage") && screens.contains("SeasonScreen")) << "no screens read under " << src;
    for (const std::string& file : ReadRuleLists().screens) {
        const std::string text = testing_support::ReadText(src / file);
        bool definesMembers = false;
        for (const std::string& screen : screens) definesMembers = definesMembers || text.find(screen + "::") != std::string::npos;
        EXPECT_TRUE(definesMembers) << file << " is listed as a screen's file, but defines no screen's members";
    }
}

TEST(RuleFiles, AFileKeptOnTheScreensSideNeedsTheGame)
{
    // One that does not is a rule, and belongs in the rules' library.
    const fs::path src = testing_support::SourceDir();
    static const std::regex includesTheGame(R"(#\s*include\s*"game/game\.h")");
    for (const std::string& file : ReadRuleLists().screenSide)
        EXPECT_TRUE(std::regex_search(testing_support::ReadText(src / file), includesTheGame))
            << file << " is kept on the screens' side, but does without the Game";
}

TEST(RuleFiles, ARuleNamesNoGame)
{
    // The compiler keeps a rule from including the Game; this keeps it from
    // declaring one and passing it on. A header names the Game only when it
    // declares a screen, or its own file is kept on the screens' side.
    const fs::path src = testing_support::SourceDir();
    const RuleLists lists = ReadRuleLists();
    const std::set<std::string> screens = ScreenClasses(src);
    static const std::regex namesTheGame(R"(\bGame\b)");
    static const std::regex declaresAClass(R"(class\s+(\w+)\s*(?:final\s*)?:)");
    int rules = 0, headers = 0;
    for (const std::string& folder : lists.folders) {
        for (const auto& entry : fs::directory_iterator(src / folder)) {
            const std::string file = folder + "/" + entry.path().filename().string();
            const std::string text = testing_support::ReadText(entry.path());
            if (entry.path().extension() == ".h") {
                bool declaresAScreen = false;
                for (std::sregex_iterator m(text.begin(), text.end(), declaresAClass), e; m != e; ++m)
                    declaresAScreen = declaresAScreen || screens.contains((*m)[1]);
                fs::path own = entry.path();
                own.replace_extension(".cpp");
                if (declaresAScreen || lists.keptOut(folder + "/" + own.filename().string())) continue;
                ++headers;
                EXPECT_FALSE(std::regex_search(text, namesTheGame)) << file << " declares no screen and names the Game";
                continue;
            }
            if (entry.path().extension() != ".cpp") continue;
            if (lists.keptOut(file)) continue;
            ++rules;
            EXPECT_FALSE(std::regex_search(text, namesTheGame)) << file << " is a rule and names the Game";
        }
    }
    EXPECT_GT(rules, 0);
    EXPECT_GT(headers, 0);
}

}  // namespace
