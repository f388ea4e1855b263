#pragma once
// What the file fuzzers assert: a refusal names the file and changes
// nothing; a load holds the file whole.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "game/game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/record.h"
#include "state/world.h"
#include "top/career_setup.h"
#include "top/start_screen.h"

namespace fuzzing {

// A wrong value found: what is wrong, then the stop libFuzzer records.
[[noreturn]] inline void Fail(const std::string& why)
{
    std::fprintf(stderr, "wrong value: %s\n", why.c_str());
    std::abort();
}

inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (ok) return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

// A refusal names the file it refused.
inline void CheckRefusal(const std::string& message, const std::string& file)
{
    Check(message.find(file) != std::string::npos);
}

// The lists a league load writes, to compare before and after.
inline auto LeagueLists(quindaro::Game& g)
{
    const auto& record = *g.career.record;
    const auto& table = *g.career.leagueTable;
    return std::pair{std::vector<std::vector<std::string>>{table.byStrength.names, table.seasonOrder.names,
                                                           table.tableClubs, g.career.league->cupClubs,
                                                           g.careerSetup->Combo1.items(), record.scorerNames,
                                                           record.rankedNames},
                     std::vector<std::vector<int>>{table.byStrength.strengths, table.seasonOrder.strengths,
                                                   g.career.league->cupStrengths, table.tablePoints, table.points,
                                                   {g.career.world->lastClubRow}}};
}

// The lines of the fuzzed file as the game reads them.
inline std::vector<std::string> FileLines(quindaro::Game& g, const std::string& file)
{
    auto lines = platform::readTextLines(g.services().programDir / file);
    Check(lines.has_value());
    return std::move(*lines);
}

// The game started as a player starts it: the start picture clicked, every
// league file read into the world table, the default league loaded and the
// set-up screen shown. A refusal ends the game with its message.
inline void StartTheSetUp(quindaro::Game& g)
{
    g.begin();
    g.startScreen->Form_Click();
}

// The set-up's flag of `land` clicked, the default league in the store
// before: true when its league is taken, else refused naming `file` with
// the store left as it was.
inline bool LoadsOrRefuses(quindaro::Game& g, const std::string& land, const std::string& file)
{
    const auto before = LeagueLists(g);
    try {
        g.careerSetup->Image1_Click(quindaro::LeagueCountryIndex(land));
    } catch (const platform::GameError& e) {
        CheckRefusal(e.what(), file);
        Check(LeagueLists(g) == before);
        return false;
    }
    return true;
}

}  // namespace fuzzing
