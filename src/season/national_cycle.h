#pragma once
// The national team's competition, season by season: a continental
// championship, the World Cup qualification, the World Cup and the
// continental qualification, in a cycle of four seasons.

#include <optional>
#include <string_view>

namespace quindaro {

struct NationalCompetition {
    std::string_view name;  // the national screen's competition of the season
    bool qualification;     // a qualification season starts from no verdict
};

// The competition of the season numbered by `season` (the career record's
// text, matched exactly against "2" to "24"); nothing changes in any other
// season.
std::optional<NationalCompetition> NationalCompetitionCycle(std::string_view season, bool americanNation);

}  // namespace quindaro
