// A screen's files write nothing of the career, a press runs one rule, and
// a showing (Show…, Form_Load, Form_Activate, and Game::begin, which shows
// the first screen) runs no rule and writes nothing of the career, the
// session or the set-up: what a page settles on opening, the rule that
// opens it settles. The screens' check (screen_check.h) reads the game's
// own files for that; screen_check_test.cpp shows it each form on a few
// lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/screen_check.h"
#include "support/source_files.h"
#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CMakeList;

// The game's files, the screens' apart: every file the build keeps out of
// the rules as a screen's or on the screens' side (cmake/rules.cmake), the
// frame and the top screens, each with the header beside it.
struct Tree {
    std::vector<screen_check::Source> others, screens;
};

Tree ReadTree()
{
    const fs::path src = testing_support::SourceDir();
    const std::string cmake = testing_support::ReadText(src / ".." / "cmake" / "rules.cmake");
    std::set<std::string> screens;
    for (const char* list : {"QUINDARO_SCREEN_SOURCES", "QUINDARO_SCREEN_SIDE_SOURCES"}) {
        for (const std::string& file : CMakeList(cmake, list)) screens.insert(file);
    }
    for (const char* folder : {"frame", "top"}) {
        for (const auto& entry : fs::directory_iterator(src / folder)) {
            if (entry.path().extension() == ".cpp") screens.insert(entry.path().lexically_relative(src).string());
        }
    }
    for (const std::string& file : std::set<std::string>(screens)) {
        const std::string header = file.substr(0, file.size() - 4) + ".h";
        if (fs::exists(src / header)) screens.insert(header);
    }
    Tree tree;
    for (const auto& [path, text] : testing_support::GameSources()) {
        const std::string file = fs::path(path).lexically_relative("src").string();
        (screens.contains(file) ? tree.screens : tree.others).push_back({file, text});
    }
    return tree;
}

class ScreenWrites : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const Tree tree = ReadTree();
        for (const screen_check::Source& source : tree.screens) {
            if (source.file.ends_with(".cpp")) screenFiles_.push_back(source.file);
        }
        check_ = new screen_check::Check(tree.others, tree.screens);
    }
    static void TearDownTestSuite()
    {
        delete check_;
        check_ = nullptr;
    }

    static std::vector<std::string> screenFiles_;
    static screen_check::Check* check_;
};

std::vector<std::string> ScreenWrites::screenFiles_;
screen_check::Check* ScreenWrites::check_ = nullptr;

// The check reads what it should: every screens' file, each with its
// functions, and the game's rules, those over the session and the set-up
// among them.
TEST_F(ScreenWrites, TheCheckReadsTheGame)
{
    ASSERT_GT(screenFiles_.size(), 20u) << "the screens' files were not found under " << testing_support::SourceDir();
    std::set<std::string> withFunctions;
    for (const screen_check::Finding& f : check_->functions()) withFunctions.insert(f.file);
    for (const std::string& file : screenFiles_) EXPECT_TRUE(withFunctions.contains(file)) << "no function read in " << file;
    for (const char* rule : {"PlayWeek", "CloseSeason", "SortClubsByStrength", "RecomputeCareerScore", "LeavePaidActions"})
        EXPECT_TRUE(check_->rules().contains(rule)) << rule << " was not found among the game's rules";
}

// A call is followed by what it is called on; one on an object whose type
// the check cannot tell (an `auto` bound to what an unknown call returned)
// it cannot follow, and a screens' function it calls would go unseen.
TEST_F(ScreenWrites, TheCheckTellsWhatEachScreensCallCalls)
{
    for (const std::string& call : check_->untypedCalls())
        ADD_FAILURE() << call << ": the check cannot tell the object's type; name it where it is bound";
}

TEST_F(ScreenWrites, NoScreensFileWritesTheCareer)
{
    for (const screen_check::Event& write : check_->careerWrites()) {
        ADD_FAILURE() << write.file << ":" << write.line << " writes the career (" << write.what
                      << "): a rule named for what the player did should";
    }
}

// One press, one rule. A screen's handler sends what the player did to one
// rule named for it, which runs whatever that press changes; two rules
// that change the career, the session or the set-up on one way through a
// handler (two calls in a row, or one in a function of the screens that
// the handler calls) are a press split between the screens and the rules.
// The ways through a handler are its branches: of an if and its else, and
// of a switch's cases, only one runs.
TEST_F(ScreenWrites, APressRunsOneRule)
{
    for (const screen_check::Finding& f : check_->crowdedPresses()) {
        ADD_FAILURE() << f.file << ":" << f.line << " " << f.name << " runs more than one rule on one way through it: "
                      << screen_check::Listed(f.events) << "; one rule named for what the player did should run them";
    }
}

// Showing runs no rule, whatever it is handed (one run on a copy of the
// career is still a rule run by the showing), and writes nothing.
TEST_F(ScreenWrites, ShowingRunsNoRuleAndWritesNothing)
{
    for (const screen_check::Finding& f : check_->showsThatAct()) {
        ADD_FAILURE() << f.file << ":" << f.line << " " << f.name << " shows the page and "
                      << screen_check::Listed(f.events) << ": the rule that opens the page should";
    }
}

}  // namespace
