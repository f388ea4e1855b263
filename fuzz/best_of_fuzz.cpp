// A best-of file of any bytes: always the table's twenty lines.

#include <cstdlib>
#include <fstream>

#include "support/test_host.h"
#include "training/best_of_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static testing_support::TempDir dir;
    const auto file = dir.path() / "score.high";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto rows = quindaro::BestOfRows(quindaro::ReadBestOfFile(file, dir.path() / "none"));
    if (rows.size() != 20) std::abort();
    return 0;
}
