/*
 * Hands out the checkout and install paths that the build passes in as QUINDARO_* macros, each one
 * a string literal, so only this file compiles differently per checkout.
 */
#include "support/source_paths.h"

namespace testing_support {

const char* AssetsDir() { return QUINDARO_ASSETS_DIR; }
const char* FixturesDir() { return QUINDARO_FIXTURES_DIR; }
const char* SourceDir() { return QUINDARO_SOURCE_DIR; }
const char* SoundModule() { return QUINDARO_SOUND_MODULE; }
const char* GameProgram() { return QUINDARO_GAME; }
const char* InstalledBinDir() { return QUINDARO_INSTALL_BINDIR; }
const char* InstalledDataDir() { return QUINDARO_INSTALL_DATADIR; }
const char* InstalledModuleDir() { return QUINDARO_INSTALL_MODULEDIR; }

}  // namespace testing_support
