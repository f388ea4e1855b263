#pragma once
// The names of a parametrised test's cases, as `ctest -N` and a failure
// show them: the league and the seed, never the case's bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "career/league_files.h"

namespace testing_support {

// "Alemania18ClubsSeed12": the league of the set-up's flag `country`, its
// clubs and the draws' seed.
inline std::string LeagueCaseName(int country, int clubs, std::uint64_t seed)
{
    return std::string(quindaro::kLeagueCountries[static_cast<std::size_t>(country)].text) + std::to_string(clubs) +
           "ClubsSeed" + std::to_string(seed);
}

}  // namespace testing_support
