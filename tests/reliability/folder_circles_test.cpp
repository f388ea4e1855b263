// The source folders depend on each other one way: no folder reaches back,
// by any path of includes, to a folder that includes it; game/, which every
// folder includes, counts like any other. The screen model and the host
// reach no game folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;

using Folders = std::set<std::string>;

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

// The strongly connected groups of two or more folders (Tarjan).
std::vector<Folders> Circles(const Graph& graph)
{
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<Folders> groups;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        on_stack.insert(v);
        if (const auto out = graph.find(v); out != graph.end()) {
            for (const auto& [w, lines] : out->second) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (on_stack.contains(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v]) return;
        Folders group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            on_stack.erase(w);
            group.insert(w);
        } while (w != v);
        if (group.size() > 1) groups.push_back(group);
    };
    for (const auto& [v, targets] : graph) {
        if (!index.contains(v)) visit(v);
    }
    return groups;
}

std::string Describe(const Graph& graph, const Folders& group)
{
    std::string text;
    for (const auto& a : group) text += a + "/ ";
    for (const auto& a : group) {
        const auto out = graph.find(a);
        if (out == graph.end()) continue;
        for (const auto& [b, lines] : out->second) {
            if (group.contains(b)) text += "\n  " + *lines.begin();
        }
    }
    return text;
}

TEST(FolderCircles, NoFoldersReachEachOther)
{
    const Graph graph = IncludeGraph(testing_support::SourceDir());
    ASSERT_TRUE(graph.contains("game") && graph.contains("match")) << "no sources read under " << testing_support::SourceDir();
    for (const auto& group : Circles(graph)) {
        ADD_FAILURE() << "these folders reach each other: " << Describe(graph, group);
    }
}

TEST(FolderCircles, TheSearchFindsCirclesOfAnyLength)
{
    // three folders in a ring, one hanging below, one pair, and a folder
    // at the bottom that every folder reaches
    Graph graph;
    graph["a"]["b"].insert("a -> b");
    graph["b"]["c"].insert("b -> c");
    graph["c"]["a"].insert("c -> a");
    graph["c"]["d"].insert("c -> d");
    graph["e"]["f"].insert("e -> f");
    graph["f"]["e"].insert("f -> e");
    for (const char* v : {"a", "d", "f"}) graph[v]["game"].insert("-> game");
    auto groups = Circles(graph);
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (std::vector<Folders>{{"a", "b", "c"}, {"e", "f"}}));

    // once the bottom folder reaches back into the ring, it joins one circle
    // with the ring and every folder on a path from the ring to it
    graph["game"]["b"].insert("game -> b");
    groups = Circles(graph);
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (std::vector<Folders>{{"a", "b", "c", "d", "game"}, {"e", "f"}}));
}

TEST(FolderCircles, TheScreenModelAndTheHostReachNoGameFolder)
{
    const Graph graph = IncludeGraph(testing_support::SourceDir());
    for (const auto& [folder, targets] : graph) {
        if (folder != "platform" && !folder.starts_with("platform/")) continue;
        for (const auto& [target, lines] : targets) {
            if (target == "platform" || target.starts_with("platform/")) continue;
            ADD_FAILURE() << folder << "/ includes a game header: " << *lines.begin();
        }
    }
}

}  // namespace
