#pragma once
// A game on the test host that draws from the real generator, for the odds
// of a choice over many draws.

#include "platform/services.h"
#include "support/game_rig.h"

namespace chance_testing {

struct RealDraws {
    testing_support::TestPlatform platform;
    platform::SystemRandom random{platform.clock};
    platform::Services services{platform.clock,      random,        platform.sound, platform.display,
                                platform.fileDialog, platform.host, platform.programDir,
                                platform.userDir.path()};
    quindaro::Game g{services};
};

}  // namespace chance_testing
