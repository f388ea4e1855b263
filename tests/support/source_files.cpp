/*
 * Reads the game's own sources for the tests that inspect them. GameSources walks SourceDir
 * recursively and keys each .cpp and .h text by its path from the folder above it. ReadText loads
 * a file byte for byte. CodeOnly blanks out comments, strings, character literals and include
 * lines while keeping every line break. CMakeList pulls the words of one set() call out of a CMake
 * text.
 */
#include "support/source_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/source_paths.h"

namespace testing_support {

std::map<std::string, std::string> GameSources()
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir())) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        // The key is relative to the parent of SourceDir, so a file keeps its leading source
        // folder, as in src/life/shop.cpp.
        sources[fs::relative(entry.path(), fs::path(SourceDir()).parent_path()).string()] = ReadText(entry.path());
    }
    return sources;
}

std::string ReadText(const std::filesystem::path& file)
{
    // Binary mode hands line endings through unchanged.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CodeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A skipped stretch leaves its line breaks, so that lines keep their numbers.
    auto skipTo = [&](std::size_t from, std::size_t stop) {
        out.append(static_cast<std::size_t>(std::count(text.begin() + static_cast<long>(from),
                                                       text.begin() + static_cast<long>(stop), '\n')),
                   '\n');
        return stop;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Line comments and include lines are skipped only up to their newline, so the next pass
        // copies that newline. A last line with no newline ends the scan.
        if (text.compare(i, 2, "//") == 0 || text.compare(i, 8, "#include") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            // An unterminated block comment runs to the end of the text; skipTo copies only the
            // newlines inside it.
            i = skipTo(i, end == std::string::npos ? text.size() : end + 2);
        } else if (text.compare(i, 3, "R\"(") == 0) {
            const std::size_t end = text.find(")\"", i + 3);
            i = skipTo(i, end == std::string::npos ? text.size() : end + 2);
            out += ' ';
        } else if (c == '"' || c == '\'') {
            // Stepping over the character after each backslash keeps an escaped quote from ending
            // the literal. For example, "a\"b" collapses to one blank.
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                if (text[i] == '\\') ++i;
            }
            ++i;
            out += ' ';
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::vector<std::string> CMakeList(const std::string& cmake, const std::string& name)
{
    const auto start = cmake.find("set(" + name);
    if (start == std::string::npos) return {};
    const auto end = cmake.find(')', start);
    // The 4 is the length of "set(". For set(SRC a.cpp b.cpp) the body is " a.cpp b.cpp", which
    // ends at the first ')' after the start.
    std::istringstream body(cmake.substr(start + 4 + name.size(), end - start - 4 - name.size()));
    std::vector<std::string> entries;
    std::string word;
    while (body >> word) {
        // A word beginning with '#' opens a comment, and the rest of that line is read and thrown
        // away.
        if (word.starts_with('#')) {
            std::getline(body, word);
            continue;
        }
        entries.push_back(word);
    }
    return entries;
}

}  // namespace testing_support
