#include "fuzz_game.h"
#include "support/source_paths.h"
#include "top/career_setup.h"

#include <fstream>

namespace fuzzing {

FuzzGame::FuzzGame()
{
    // the shipped data files first, so that only the fuzzed one is strange
    platform_.programDir = platform_.userDir.path();
    for (const auto& e : std::filesystem::directory_iterator(testing_support::AssetsDir())) {
        const auto name = e.path().filename().string();
        if (name.rfind("fussball.", 0) == 0 || name.rfind("torj.", 0) == 0 || name == "score.high") {
            std::filesystem::copy_file(e.path(), platform_.programDir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

quindaro::Game& FuzzGame::with(const std::string& file, const std::uint8_t* data, std::size_t size)
{
    // The set-up screen loads at start-up, with the shipped files in place.
    const auto shipped = std::filesystem::path(testing_support::AssetsDir()) / file;
    if (std::filesystem::exists(shipped)) {
        std::filesystem::copy_file(shipped, platform_.programDir / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    game_.reset();
    game_ = std::make_unique<quindaro::Game>(platform_.services());
    game_->careerSetup.object().ensureLoaded();
    std::ofstream(platform_.programDir / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return *game_;
}

}  // namespace fuzzing
