#pragma once
// The best-of table's file as the tests write it, for the table's rule
// test and the score page's screen test.

#include <filesystem>
#include <fstream>
#include <string>

namespace best_of_files {

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Ten rows "P0" 1000, "P1" 900, ... "P9" 100 as file bytes.
inline std::string TenRows()
{
    std::string bytes;
    for (int r = 0; r < 10; ++r) bytes += "P" + std::to_string(r) + "\r\n" + std::to_string(1000 - 100 * r) + "\r\n";
    return bytes;
}

}  // namespace best_of_files
