#include "support/source_files.h"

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
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources[fs::relative(entry.path(), fs::path(SourceDir()).parent_path()).string()] = text.str();
    }
    return sources;
}

}  // namespace testing_support
