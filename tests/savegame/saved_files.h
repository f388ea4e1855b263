#pragma once
// The saved games under tests/fixtures/saves and their bytes, changed line
// by line: what the saved-game tests share, the game not needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_game.h"
#include "support/source_paths.h"

namespace savegame_test {

inline std::string ReadBytes(const std::filesystem::path& file)
{
    // In one block: a byte at a time costs seconds over the damaged saves.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The saved games under tests/fixtures/saves.
inline const std::filesystem::path kSavedFixtures = std::filesystem::path(testing_support::FixturesDir()) / "saves";

// A fixture with some of its lines (from 1) changed, written to `file`;
// the lines are read as text, so a name with an accent is written back whole.
inline std::filesystem::path Changed(const std::filesystem::path& file, const char* fixture,
                                     const std::vector<std::pair<int, std::string>>& changes)
{
    auto lines = platform::splitLines(platform::cp1252ToUtf8(ReadBytes(kSavedFixtures / fixture)));
    for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
    std::string bytes;
    for (const auto& line : lines) bytes += platform::utf8ToCp1252(line) + "\r\n";
    WriteBytes(file, bytes);
    return file;
}

// A fixture of each league size and its season's last matchday.
struct LastMatchday {
    const char* fixture;
    int clubs;
    int matchday;
};
inline constexpr LastMatchday kLastMatchdays[] = {{"clubs10.kvq", 10, 37}, {"clubs18.kvq", 18, 35}, {"clubs20.kvq", 20, 39}};

// The lines that bring a fixture to its season's last matchday as play
// leaves a season there: the cup lost, out of the European cups, the
// qualification judged.
inline std::vector<std::pair<int, std::string>> AtLastMatchday(const LastMatchday& r)
{
    const int p = quindaro::SavedP(r.clubs);
    return {{quindaro::SavedQ(r.clubs) + 153, " " + std::to_string(r.matchday) + " "},
            {p + 151, "fuera"},
            {p + 150, "No está dentro"},
            {p + 12, " no conseguido"}};
}

// A save made from a loaded file holds the file's lines, but for an older
// wording of a line, which it writes in today's words. Both as the file's
// bytes.
inline void ExpectSameButTodaysWords(const std::string& file, const std::string& again)
{
    const auto before = platform::splitLines(file);
    const auto after = platform::splitLines(again);
    ASSERT_EQ(after.size(), before.size());
    const auto words = quindaro::OldSavedWords();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        const std::string old = platform::cp1252ToUtf8(before[i]);
        const std::string now = platform::cp1252ToUtf8(after[i]);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) { return quindaro::NowSaid(old, w.at) == now; }))
            << "line " << i + 1 << ": «" << old << "» saved as «" << now << "»";
    }
}

}  // namespace savegame_test
