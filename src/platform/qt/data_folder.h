#pragma once
// Where the program finds its parts: beside itself in the build folder, and
// in the installed places once installed (bin/, share/quindaro/,
// lib/quindaro/, or the folders the build was configured with).

#include <filesystem>
#include <string>
#include <vector>

namespace platform::qt {

// The folder of pictures, sounds and league files: the program's own folder
// when it holds any of `dataFiles`, else the installed data folder.
std::filesystem::path dataFolder(const std::filesystem::path& programDir, const std::vector<std::string>& dataFiles);

// The folders the sound module is looked for in, in order.
std::vector<std::filesystem::path> moduleFolders(const std::filesystem::path& programDir);

// A fault before the window opens: the message on the standard error and,
// where there is a screen to show it on, in a message box.
void reportStartError(const std::string& message);

}  // namespace platform::qt
