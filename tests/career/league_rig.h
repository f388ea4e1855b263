#pragma once
// A game whose program folder is a private copy of the shipped data files,
// so a test can swap one file for a fixture or take it away. A rule's test
// takes LeagueRulesRig (league_rules_rig.h).

#include <filesystem>
#include <functional>
#include <string>

#include "career/league_rules_rig.h"
#include "support/game_rig.h"
#include "support/source_paths.h"
#include "top/career_setup.h"

namespace career_testing {

class LeagueRig : public LeagueFolder {
public:
    LeagueRig()
    {
        CopyLeagueFiles(folder.path());
        rig.platform.programDir = folder.path();
        rig.rebuild();
        // The set-up came up with the rig and its screen stays loaded for the
        // whole career: what both wrote happens before a test arranges the store.
        *rig.g().careerSetup;
    }

    quindaro::Game& g() { return rig.g(); }
    testing_support::GameRig rig;
};

}  // namespace career_testing
