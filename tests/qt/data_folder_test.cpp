// Where the program looks for its data and its sound module: beside itself
// in the build folder, in the installed places (as this build was
// configured) once installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/qt/data_folder.h"
#include "platform/qt/qt_services.h"
#include "support/source_paths.h"
#include "support/test_host.h"
#include "top/data_files.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, BesideTheProgramWhenItHoldsDataElseTheInstalledFolder)
{
    testing_support::TempDir prefix;
    const fs::path bin = prefix.path() / testing_support::InstalledBinDir();
    const fs::path share = prefix.path() / testing_support::InstalledDataDir();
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

TEST(DataFolder, TheSoundModuleIsFoundBesideTheProgramFirstThenInItsInstalledFolder)
{
    testing_support::TempDir prefix;
    const fs::path bin = prefix.path() / testing_support::InstalledBinDir();
    const fs::path lib = prefix.path() / testing_support::InstalledModuleDir();
    fs::create_directories(bin);
    fs::create_directories(lib);
    EXPECT_EQ(platform::qt::findSoundModule(bin), fs::path());

    // installed: in its own folder, named without ".."
    fs::copy_file(testing_support::SoundModule(), lib / "quindaro_sound.so");
    EXPECT_EQ(platform::qt::findSoundModule(bin), lib / "quindaro_sound.so");

    // the build folder: beside the program
    fs::copy_file(testing_support::SoundModule(), bin / "quindaro_sound.so");
    EXPECT_EQ(platform::qt::findSoundModule(bin), bin / "quindaro_sound.so");
}

}  // namespace
