/*
 * Checks one league round against the table. ClubPoints reads the clubs' points, and Gains
 * subtracts two such readings row by row. UnbalancedRound and UnpairedRound then return an empty
 * string when the gains can come from one round, or a message naming what cannot.
 */
#include "support/league_balance.h"

#include <algorithm>
#include <cstddef>

#include "game/career.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/world.h"

namespace testing_support {

std::vector<long long> ClubPoints(const quindaro::Career& career)
{
    const auto& rows = career.leagueTable->points;
    std::vector<long long> points;
    // Rows run from 0 to world->lastClubRow inclusive, cut short if the table holds fewer rows.
    for (int k = 0; k <= career.world->lastClubRow && k < static_cast<int>(rows.size()); ++k) {
        points.push_back(rows[static_cast<std::size_t>(k)]);
    }
    return points;
}

std::vector<long long> Gains(const std::vector<long long>& before, const std::vector<long long>& after)
{
    std::vector<long long> gained;
    // Only rows present in both vectors are compared; the longer vector's tail is ignored.
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) gained.push_back(after[k] - before[k]);
    return gained;
}

std::string UnbalancedRound(const std::vector<long long>& gained)
{
    long long sum = 0;
    for (std::size_t k = 0; k < gained.size(); ++k) {
        // The first gain other than 0, 1 or 3 is reported with its row.
        if (gained[k] != 0 && gained[k] != 1 && gained[k] != 3) {
            return "row " + std::to_string(k) + " gained " + std::to_string(gained[k]);
        }
        sum += gained[k];
    }
    const auto wins = std::count(gained.begin(), gained.end(), 3);
    const auto defeats = std::count(gained.begin(), gained.end(), 0);
    const auto draws = std::count(gained.begin(), gained.end(), 1);
    // Gains 3, 0, 1, 1 give one win, one defeat and two draws, which balance. Gains 3, 1, 1, 1
    // give one win, no defeat and three draws, which are reported.
    if (wins != defeats || draws % 2 != 0) {
        return std::to_string(wins) + " wins, " + std::to_string(draws) + " draws and " + std::to_string(defeats) +
               " defeats (" + std::to_string(sum) + " points) do not make matches";
    }
    return "";
}

std::string UnpairedRound(const std::vector<long long>& gained, const std::vector<quindaro::LeaguePair>& pairs)
{
    std::vector<int> games(gained.size(), 0);
    for (const auto& p : pairs) {
        const auto home = static_cast<std::size_t>(p.home);
        const auto away = static_cast<std::size_t>(p.away);
        // A row outside gained or a club paired with itself fails at once, before any row is
        // counted.
        if (home >= gained.size() || away >= gained.size() || home == away) {
            return "a match of rows " + std::to_string(p.home) + " and " + std::to_string(p.away);
        }
        ++games[home];
        ++games[away];
        const long long h = gained[home];
        const long long a = gained[away];
        // A pair's gains must be 3 and 0 in either order, or 1 and 1.
        if (!((h == 3 && a == 0) || (h == 0 && a == 3) || (h == 1 && a == 1))) {
            return "rows " + std::to_string(p.home) + " and " + std::to_string(p.away) + " took " +
                   std::to_string(h) + " and " + std::to_string(a);
        }
    }
    // After all pairs, each row must have played exactly once; a club in no pair, or in two pairs,
    // is reported with its count.
    for (std::size_t k = 0; k < games.size(); ++k) {
        if (games[k] != 1) return "row " + std::to_string(k) + " played " + std::to_string(games[k]) + " matches";
    }
    return "";
}

}  // namespace testing_support
