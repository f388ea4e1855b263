#pragma once
// The names the data files give: their clubs, and the nations of the world
// file's national teams, which stand between its clubs.

#include <set>
#include <string>

namespace testing_support {

struct DataNames {
    std::set<std::string> clubs, nations;
};

// Every league file's clubs, and the world file's clubs and nations: from
// the first nation the game names to the next club of a league file.
DataNames DataFileNames();

}  // namespace testing_support
