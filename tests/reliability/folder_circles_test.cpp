// The source folders depend on each other one way: no folder reaches back,
// by any path of includes, to a folder that includes it; game/, which every
// folder includes, counts like any other. The screen model and the host
// reach no game folder. No header of the career's state is included, by
// any path, by more than 120 of the source files the build compiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <initializer_list>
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

// The state is split by topic so that a change to one part rebuilds its
// users alone: no topic's header reaches more than this share of the
// objects (the game's and the tests' .cpp files).
constexpr double kMostRebuiltShare = 0.3;
// The values every topic is made of, and no topic of their own: the skills'
// order, a club's strength and a match's kinds (its competition, venue and
// line-up status). They change with no topic; a topic's header holds them,
// so they reach its users and more.
const std::set<std::string> kStateValues = {"src/state/skill.h", "src/state/record_strength.h", "src/state/fixture.h",
                                            "src/state/match_kind.h"};

// Every .h and .cpp under the given folders, by its path from the checkout,
// with the files its quoted includes name, found beside it or from a
// folder's top, as the build's include paths find them.
using IncludeFiles = std::map<std::string, std::vector<std::string>>;

IncludeFiles ReadIncludeFiles(const fs::path& checkout, std::initializer_list<const char*> tops)
{
    std::map<std::string, std::vector<std::string>> named;
    for (const char* top : tops) {
        for (const auto& entry : fs::recursive_directory_iterator(checkout / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            auto& names = named[fs::relative(entry.path(), checkout).generic_string()];
            std::ifstream in(entry.path());
            std::string line;
            const std::string directive = "#include \"";
            while (std::getline(in, line)) {
                const std::size_t at = line.find_first_not_of(" \t");
                if (at == std::string::npos || line.compare(at, directive.size(), directive) != 0) continue;
                const std::size_t end = line.find('"', at + directive.size());
                if (end != std::string::npos) names.push_back(line.substr(at + directive.size(), end - at - directive.size()));
            }
        }
    }
    IncludeFiles files;
    for (const auto& [file, names] : named) {
        auto& found = files[file];
        for (const auto& name : names) {
            std::vector<std::string> places{(fs::path(file).parent_path() / name).lexically_normal().generic_string()};
            for (const char* top : tops) places.push_back((fs::path(top) / name).generic_string());
            for (const auto& place : places) {
                if (!named.contains(place)) continue;
                found.push_back(place);
                break;
            }
        }
    }
    return files;
}

// How many .cpp files include each header by any path: the objects a
// change to it recompiles.
std::map<std::string, int> Rebuilds(const IncludeFiles& files)
{
    std::map<std::string, int> counts;
    for (const auto& [file, included] : files) {
        if (!file.ends_with(".cpp")) continue;
        std::set<std::string> seen;
        std::vector<std::string> next = included;
        while (!next.empty()) {
            const std::string header = next.back();
            next.pop_back();
            if (!seen.insert(header).second) continue;
            const auto& more = files.at(header);
            next.insert(next.end(), more.begin(), more.end());
        }
        for (const auto& header : seen) ++counts[header];
    }
    return counts;
}

TEST(StateHeaders, NoneRebuildsMoreThanItsShare)
{
    const fs::path checkout = fs::path(testing_support::SourceDir()).parent_path();
    ASSERT_EQ(fs::path(testing_support::FixturesDir()).parent_path(), checkout / "tests");
    const IncludeFiles files = ReadIncludeFiles(checkout, {"src", "tests"});
    const auto objects = std::count_if(files.begin(), files.end(), [](const auto& f) { return f.first.ends_with(".cpp"); });
    const int most = static_cast<int>(kMostRebuiltShare * static_cast<double>(objects));
    const auto counts = Rebuilds(files);
    int headers = 0;
    for (const auto& [header, n] : counts) {
        if (!header.starts_with("src/state/") || kStateValues.contains(header)) continue;
        ++headers;
        EXPECT_LE(n, most) << header << " is included, by some path, by " << n << " of " << objects << " source files";
    }
    EXPECT_GE(headers, 20);
    // The count sees the topic every screen of the career names.
    EXPECT_GT(counts.at("src/state/profile.h"), 50);
}

TEST(StateHeaders, TheCountFollowsEveryPath)
{
    const IncludeFiles files{
        {"src/a.cpp", {"src/x/b.h"}},          {"src/x/b.h", {"src/state/s.h", "src/x/c.h"}},
        {"src/x/c.h", {"src/state/s.h"}},     {"src/state/s.h", {}},
        {"tests/t.cpp", {"src/x/c.h"}},       {"tests/u.cpp", {}},
    };
    const auto counts = Rebuilds(files);
    EXPECT_EQ(counts.at("src/state/s.h"), 2);
    EXPECT_EQ(counts.at("src/x/c.h"), 2);
    EXPECT_EQ(counts.at("src/x/b.h"), 1);
}

}  // namespace
