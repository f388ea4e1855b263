#pragma once
// The game's source files, for the checks that read them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Every .cpp and .h under src/, by its path from the project ("src/life/shop.cpp").
std::map<std::string, std::string> GameSources();

// A file's whole text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

// The code of a source file without its comments, strings, characters and
// include lines, its lines kept: what is left are names, numbers and
// punctuation, at the lines where they stand.
std::string CodeOnly(const std::string& text);

// The entries of `set(<name> ...)` in a CMake file's text, comments left out.
std::vector<std::string> CMakeList(const std::string& cmake, const std::string& name);

}  // namespace testing_support
