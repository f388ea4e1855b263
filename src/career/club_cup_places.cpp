/*
 * Decides whether the own club plays the summer club cup. A fixed table maps each sending country
 * to a span of rows in the last table, and InClubCupWeeks builds on HoldsClubCupPlace together
 * with the cups' season-start state.
 */
#include "career/club_cup_places.h"

#include <cstddef>
#include <string_view>

#include "game/career.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"

namespace quindaro {

namespace {
// The countries that send clubs to the international club cup, and the
// places in the last table that go.
struct CupPlaces {
    std::string_view country;
    int first, last;
};
constexpr CupPlaces kClubCupPlaces[] = {
    {"Alemania", 6, 8}, {"Inglaterra", 7, 9}, {"Francia", 6, 8}, {"España", 7, 9}, {"Italia", 7, 9},
    {"Holanda", 4, 5},  {"Austria", 3, 4},    {"Suiza", 3, 4},   {"USA", 0, 3},    {"Argentina", 0, 4},
};
}  // namespace

bool HoldsClubCupPlace(const Career& c)
{
    if (c.runs->european != EuropeanRun::NotQualified) return false;
    const auto& table = c.leagueTable->tableClubs;
    const std::string& club = c.nextMatch->ownSide;
    // Rows are 0-based and inclusive, so Holanda's 4..5 are the fifth and sixth clubs. Rows beyond
    // the table's size are skipped, and a country outside the list finds no span and gets false.
    for (const auto& places : kClubCupPlaces) {
        if (places.country != c.league->country) continue;
        for (int i = places.first; i <= places.last; ++i) {
            const auto row = static_cast<std::size_t>(i);
            if (row < table.size() && club == table[row]) return true;
        }
    }
    return false;
}

bool InClubCupWeeks(const Career& c)
{
    if (c.runs->european != EuropeanRun::NotQualified) return false;
    // ClubCup and AfterClubCup decide at once; only NextWeek falls through to the matchday and
    // place check.
    switch (c.cups->seasonStart) {
    case CupsState::Start::ClubCup: return true;
    case CupsState::Start::AfterClubCup: return false;
    case CupsState::Start::NextWeek: break;
    }
    return c.week->matchday == 0 && HoldsClubCupPlace(c);
}

}  // namespace quindaro
