// Where the program looks for its data and its sound module: beside itself
// in the build folder, in the installed places once installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data_files.h"
#include "platform/qt/data_folder.h"
#include "support/source_paths.h"
#include "support/test_host.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, BesideTheProgramWhenItHoldsDataElseTheInstalledFolder)
{
    testing_support::TempDir prefix;
    const fs::path bin = prefix.path() / "bin";
    const fs::path share = prefix.path() / "share" / "quindaro";
    fs::create_directories(bin);
    fs::create_directories(share);
    const auto files = quindaro::requiredDataFiles();

    // installed: nothing beside the program, the path comes out plain
    EXPECT_EQ(platform::qt::dataFolder(bin, files), share);
    EXPECT_EQ(platform::qt::dataFolder(bin, files).string().find(".."), std::string::npos);

    // the build folder: one data file beside the program makes it the folder
    std::ofstream(bin / "fussball.verein");
    EXPECT_EQ(platform::qt::dataFolder(bin, files), bin);

    // the shipped folder stands for itself
    EXPECT_EQ(platform::qt::dataFolder(testing_support::AssetsDir(), files), fs::path(testing_support::AssetsDir()));
}

TEST(DataFolder, TheSoundModuleIsLookedForBesideTheProgramFirst)
{
    const fs::path bin = "/opt/game/bin";
    EXPECT_EQ(platform::qt::moduleFolders(bin), (std::vector<fs::path>{bin, "/opt/game/lib/quindaro"}));
}

}  // namespace
