#pragma once
// The game's source files, for the checks that read them.

#include <map>
#include <string>

namespace testing_support {

// Every .cpp and .h under src/, by its path from the project ("src/life/shop.cpp").
std::map<std::string, std::string> GameSources();

}  // namespace testing_support
