/*
 * Reads the assets folder's data files to gather the club and nation names they hold. Every file
 * whose name starts with "fussball." except "fussball.verein" gives clubs only. "fussball.verein"
 * is read last, so the league clubs are already known when its names are split into nations and
 * clubs.
 */
#include "support/data_names.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/text.h"
#include "season/career_start.h"
#include "support/source_paths.h"

namespace testing_support {

namespace {

// The names of a data file's lines that are no strength, in file order.
std::vector<std::string> NamesOf(const std::filesystem::path& file)
{
    // The whole file is read as bytes and converted from CP-1252 before splitting, so the names
    // compare as UTF-8 text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> names;
    for (const auto& line : platform::splitLines(platform::cp1252ToUtf8(bytes.str()))) {
        // A line starting with a digit is a strength and is skipped, as are empty lines.
        if (!line.empty() && !std::isdigit(static_cast<unsigned char>(line[0]))) names.push_back(line);
    }
    return names;
}

}  // namespace

DataNames DataFileNames()
{
    DataNames out;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsDir())) {
        const std::string file = entry.path().filename().string();
        // rfind at position 0 tests only the prefix.
        if (file.rfind("fussball.", 0) != 0 || file == "fussball.verein") continue;
        for (auto& name : NamesOf(entry.path())) out.clubs.insert(std::move(name));
    }
    std::set<std::string> gameNations;
    for (const auto& nation : quindaro::kNations) gameNations.insert(nation.text);
    bool nations = false;
    for (auto& name : NamesOf(std::filesystem::path(AssetsDir()) / "fussball.verein")) {
        // Names are clubs until one of the game's kNations appears. From then on they are nations
        // until a name already known as a league club appears; that club and the names after it
        // are clubs again until the next game nation.
        nations = nations ? !out.clubs.count(name) : gameNations.count(name) > 0;
        (nations ? out.nations : out.clubs).insert(std::move(name));
    }
    return out;
}

}  // namespace testing_support
