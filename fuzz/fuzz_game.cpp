#include "fuzz_game.h"
#include "frame/message_box.h"
#include "support/game_rig.h"
#include "support/source_paths.h"

#include <fstream>

namespace fuzzing {

FuzzGame::FuzzGame()
{
    // A message box is read and closed, as a player goes on.
    platform_.host.defaultResponder = [](platform::Form& form) {
        if (auto* box = dynamic_cast<quindaro::MessageBox*>(&form)) testing_support::GoOn(*box);
    };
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
    game_.reset();
    game_ = std::make_unique<quindaro::Game>(platform_.services());
    std::ofstream(platform_.programDir / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return *game_;
}

}  // namespace fuzzing
