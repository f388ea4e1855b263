#pragma once
// Where the tests find the game's own files in this checkout. Only
// source_paths.cpp holds the paths, so the other test files compile the
// same in every checkout.

namespace testing_support {

const char* AssetsDir();    // the shipped data files
const char* FixturesDir();  // tests/fixtures
const char* SourceDir();    // src, for the checks that read the sources
const char* SoundModule();  // the built sound module
const char* GameProgram();  // the built game

// The installed layout this build was configured for, relative to the prefix.
const char* InstalledBinDir();     // the program's folder
const char* InstalledDataDir();    // pictures, sounds and league files
const char* InstalledModuleDir();  // the sound module

}  // namespace testing_support
