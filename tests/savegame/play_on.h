#pragma once
// A loaded career played on by the sensible player: what it loaded must
// hold while the weeks go by and through a season's end. The damaged-save
// test and the saved-game fuzzer both use it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "career/season_calendar.h"
#include "game/game.h"
#include "life/private_life_screen.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/league_balance.h"
#include "support/soak_player.h"

namespace savegame_test {

// The matchday whose press ends the season of a league of `last` + 1 clubs.
inline int SeasonEndMatchday(int last) { return quindaro::calendar::LastMatchday(last); }

struct PlayOnResult {
    std::string fault;  // empty when everything held
    int weeks = 0;
    int seasonEnds = 0;
    bool careerEnded = false;  // the rules ended it (age, the board, relegation)
    int loadedSeason = 0;      // the season number after the load, and at the end
    int season = 0;
    int matchday = 0;          // at the end
};

// What the player would see go wrong on his screens, or nothing.
inline std::string CareerFault(quindaro::Game& g)
{
    const int clubs = g.career.world->lastClubRow + 1;
    const auto& table = *g.career.leagueTable;
    const std::pair<const char*, std::size_t> rows[] = {
        {"the season order", table.seasonOrder.names.size()},
        {"its strengths", table.seasonOrder.strengths.size()},
        {"the table", table.tableClubs.size()},
        {"the table's points", table.tablePoints.size()}};
    for (const auto& [what, size] : rows) {
        if (static_cast<int>(size) != clubs) {
            return "the league of " + std::to_string(clubs) + " clubs has " + std::to_string(size) +
                   " rows in " + what;
        }
    }
    if (static_cast<int>(table.points.size()) < clubs) {
        return "the points list has " + std::to_string(table.points.size()) + " rows";
    }
    const int end = SeasonEndMatchday(g.career.world->lastClubRow);
    if (g.career.week->matchday < 0 || g.career.week->matchday > end) {
        return "matchday " + std::to_string(g.career.week->matchday) + " lies outside the season of " + std::to_string(end);
    }
    // no club more than three points a matchday, none below nothing
    const auto points = testing_support::ClubPoints(g.career);
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k] < 0 || points[k] > 3LL * std::max<int>(g.career.week->matchday, 0)) {
            return g.career.leagueTable->seasonOrder.names.at(static_cast<int>(k)) + " has " +
                   std::to_string(points[k]) + " points on matchday " + std::to_string(g.career.week->matchday);
        }
    }
    const std::string ages[] = {platform::numText(g.career.profile->age), platform::numText(g.career.lifeCopy->age)};
    for (const std::string& age : ages) {
        const double years = platform::val(age);
        if (!(years >= 17 && years <= 39)) return "the age reads «" + age + "»";
    }
    const auto money = testing_support::MoneyNow(g);
    for (const std::string& figure : {money.salary, money.bank, money.possessions, money.fortune, money.shares}) {
        const auto amount = platform::parseDecimal(figure);
        if (!amount || std::fabs(*amount) > 1e12) return "money reads «" + figure + "»";
    }
    return {};
}

// The depot's value once the week's prices have moved: each share's
// holding at its price.
inline std::string DepotFault(quindaro::Game& g)
{
    double shares = 0;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        shares += std::nearbyint(static_cast<double>(g.career.depot->held[k]) * g.career.depot->price[k]);
    }
    const std::string value = testing_support::MoneyNow(g).shares;
    if (platform::val(value) != shares) return "the shares are worth «" + value + "», not " + platform::numText(shares);
    return {};
}

// Loads `file` into a new career and plays at least `weeks` weeks, and on
// through the next season's end when `throughSeasonEnd`, or until the
// career ends by the rules; at most `maxSteps` of the player's actions.
inline PlayOnResult PlayOn(const std::filesystem::path& file, std::uint64_t seed, int weeks, bool throughSeasonEnd,
                           long maxSteps)
{
    PlayOnResult result;
    reliability::SoakPlayer player(seed, 6, 0);
    auto& g = player.g();
    if (!player.loadGame(file)) {
        result.fault = "the file did not load";
        return result;
    }
    const auto fail = [&](const std::string& why) {
        if (result.fault.empty()) result.fault = why + " (week " + std::to_string(result.weeks) + ")";
    };
    if (auto fault = CareerFault(g); !fault.empty()) fail("after the load: " + fault);

    int matchday = g.career.week->matchday;
    int season = player.season();
    int seasonEndsSeen = 0;
    result.loadedSeason = season;
    std::vector<long long> points = testing_support::ClubPoints(g.career);
    std::vector<std::string> order = g.career.leagueTable->seasonOrder.names;
    player.onWeekEnd = [&] {
        ++result.weeks;
        if (auto fault = CareerFault(g); !fault.empty()) return fail(fault);
        if (auto fault = DepotFault(g); !fault.empty()) return fail(fault);
        const int now = g.career.week->matchday;
        const auto nowPoints = testing_support::ClubPoints(g.career);
        const auto nowOrder = g.career.leagueTable->seasonOrder.names;
        // a season end starts the next season even where its number stands
        // at the most a count keeps
        const bool sameSeason = player.season() == season && result.seasonEnds == seasonEndsSeen;
        if (sameSeason && now < matchday) {
            fail("the matchday went back from " + std::to_string(matchday) + " to " + std::to_string(now));
        }
        // a league round: every club played once, each match 3 and 0 or 1 and 1
        const bool cleared = std::all_of(nowPoints.begin(), nowPoints.end(), [](long long p) { return p == 0; });
        if (sameSeason && nowOrder == order && nowPoints.size() == points.size() && !cleared) {
            const auto gained = testing_support::Gains(points, nowPoints);
            const bool moved = std::any_of(gained.begin(), gained.end(), [](long long p) { return p != 0; });
            if (moved) {
                if (now != matchday + 1 && now != matchday) {
                    fail("the points moved from matchday " + std::to_string(matchday) + " to " + std::to_string(now));
                }
                if (auto fault = testing_support::UnbalancedRound(gained); !fault.empty()) {
                    fail("the round to matchday " + std::to_string(now) + ": " + fault);
                }
            }
        }
        matchday = now;
        season = player.season();
        seasonEndsSeen = result.seasonEnds;
        points = nowPoints;
        order = nowOrder;
    };
    player.onSeasonEnd = [&] { ++result.seasonEnds; };
    try {
        const bool done = player.playUntil(
            [&] {
                return !result.fault.empty() ||
                       (result.weeks >= weeks && (!throughSeasonEnd || result.seasonEnds >= 1));
            }, maxSteps);
        result.careerEnded = player.careerEnded();
        result.season = player.season();
        result.matchday = g.career.week->matchday;
        if (!done && !result.careerEnded && result.fault.empty()) {
            fail("stuck after " + std::to_string(player.steps()) + " actions\n" + player.lastActions());
        }
    } catch (const platform::GameError& e) {
        fail(std::string("the game stopped: ") + e.what() + "\n" + player.lastActions());
    } catch (const platform::ProgramEnd&) {
        fail("the program ended\n" + player.lastActions());
    }
    return result;
}

}  // namespace savegame_test
