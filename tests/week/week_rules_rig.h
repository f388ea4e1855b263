#pragma once
// A career in one of the real leagues for a rule's test of the week, as
// week_testing::Career starts it (the league by its flag, the club by its
// row in the club choice), without the game.

#include <cstddef>
#include <string>

#include "career/league_files.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace week_testing {

// A draw that leaves a computer scorer's goals as they are.
inline constexpr double kScorerStays = 0.7;
// A call-up draw that lowers the national-team level by one.
inline constexpr double kNotCalledUp = 0.9;

struct RuleCareer {
    testing_support::RulesRig rig;

    RuleCareer(int country, int club)
    {
        rig.startCareer("Nico", std::string(quindaro::kLeagueCountries.at(static_cast<std::size_t>(country)).text), club);
        // The league alone unless a test enters the cups.
        rig.career.cups->inCup = 0;
        rig.career.cups->inEurope = 0;
    }

    int last() const { return rig.career.world->lastClubRow; }
    // Season order row of the own club.
    int ownRow() const { return last() - rig.career.league->clubRow; }
};

}  // namespace week_testing
