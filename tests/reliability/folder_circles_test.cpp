// The source folders depend on each other one way: no folder includes a
// header of a folder that includes one of its own, except the pairs below.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;  // the two folders, in name order

// The circles that stand, each with its reason.
const std::set<Pair> kStanding = {
    // The game owns every screen (game.h includes each screen's header) and
    // every screen reaches the game through it.
    {"career", "game"}, {"chance", "game"}, {"frame", "game"}, {"game", "life"},
    {"game", "match"},  {"game", "season"}, {"game", "training"}, {"game", "week"},
    // frame/ holds both the shared screen parts (message box, pictures,
    // layout) that every folder uses and the top screens (set-up, main
    // window, week preparation) that call into the subsystems.
    {"career", "frame"}, {"frame", "life"}, {"frame", "savegame"},
    // The chance screen is part of the match: the match clock hands over to
    // it and it books its outcome on the match screen.
    {"chance", "match"},
};

// folder -> folder it includes -> the include lines that make the edge.
using Graph = std::map<std::string, std::map<std::string, std::set<std::string>>>;

Graph IncludeGraph(const fs::path& src)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path file = fs::relative(entry.path(), src);
        const std::string folder = file.parent_path().generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = fs::path(m[1].str()).parent_path().generic_string();
            if (target.empty() || target == folder) continue;
            graph[folder][target].insert(file.generic_string() + " -> " + m[1].str());
        }
    }
    return graph;
}

TEST(FolderCircles, NoTwoFoldersIncludeEachOtherButTheStandingPairs)
{
    const Graph graph = IncludeGraph(testing_support::SourceDir());
    ASSERT_TRUE(graph.contains("game") && graph.contains("match")) << "no sources read under " << testing_support::SourceDir();
    int pairs = 0;
    for (const auto& [a, targets] : graph) {
        for (const auto& [b, lines] : targets) {
            if (a >= b) continue;
            const auto back = graph.find(b);
            if (back == graph.end() || !back->second.contains(a)) continue;
            ++pairs;
            if (kStanding.contains({a, b})) continue;
            std::string why;
            for (const auto& l : lines) why += "\n  " + l;
            for (const auto& l : back->second.at(a)) why += "\n  " + l;
            ADD_FAILURE() << a << "/ and " << b << "/ include each other:" << why;
        }
    }
    EXPECT_GT(pairs, 0);  // the reading found the game's own circles
}

}  // namespace
