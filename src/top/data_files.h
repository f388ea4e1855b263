#pragma once
// The files the game reads from its data folder, and the message for a data
// folder that lacks some of them.

#include <filesystem>
#include <string>
#include <vector>

namespace quindaro {

// Every picture, league file and scorer file, and the best-of table shipped
// for a first run. Sounds are left out: a missing one is only not played.
std::vector<std::string> requiredDataFiles();

// The required files that `folder` lacks, in the order above.
std::vector<std::string> missingDataFiles(const std::filesystem::path& folder);

// One message naming the folder and the first missing files.
std::string missingDataMessage(const std::filesystem::path& folder, const std::vector<std::string>& missing);

}  // namespace quindaro
