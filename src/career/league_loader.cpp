/*
 * Loads a league country's club and scorer files into the career's season store. The league table
 * is kept in file order and, reversed, as the season order; the national-cup field takes the first
 * 45 pairs, and the scorer lists are filled too. A reload can first overwrite the first 30 pairs
 * with the clubs and strengths the world record keeps for that country. The default load always
 * takes the first country and also fills the international pools from the pairs after the cup
 * field.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/world.h"

namespace quindaro {

namespace {

int countryOf(const std::string& country)
{
    const int c = LeagueCountryIndex(country);
    // The name must match a country's text exactly; anything else stops the game before any file
    // is read.
    if (c < 0) throw platform::GameError("País de liga desconocido: «" + country + "».");
    return c;
}

// The scorer names: the league's twelve, and from the second season on the
// player as the thirteenth (in the first season the career start adds him).
void fillScorers(Career& c, const std::array<std::string, kScorerCount>& scorers)
{
    auto& record = *c.record;
    record.rankedNames.assign(scorers.begin(), scorers.end());
    record.scorerNames.assign(scorers.begin(), scorers.end());
    // The player goes after the twelve league scorers, so both lists then hold thirteen names.
    if (record.season > 1) {
        const std::string player = c.profile->name;
        record.scorerNames.push_back(player);
        record.rankedNames.push_back(player);
    }
}

// The league into the store: strength, table and cup order in the given
// order, the season order reversed, every club at 0 points.
void fillStore(Career& c, const LeagueFileData& data)
{
    auto& table = *c.leagueTable;
    table.byStrength = {};
    table.seasonOrder = {};
    table.tableClubs.clear();
    table.tablePoints.clear();
    auto& league = *c.league;
    league.cupClubs.clear();
    league.cupStrengths.clear();
    // This reads the last row set by the caller, so lastClubRow must already hold this country's
    // size.
    const std::size_t n = static_cast<std::size_t>(c.world->lastClubRow);
    for (std::size_t i = 0; i <= n; ++i) {
        table.byStrength.names.push_back(data.names[i]);
        table.tableClubs.push_back(data.names[i]);
        table.byStrength.strengths.push_back(data.strengths[i]);
        table.tablePoints.push_back(0);
        table.points.push_back(0);
        // Season order row i holds pair n − i: with n = 9, row 0 is the file's tenth pair and row
        // 9 its first.
        table.seasonOrder.names.push_back(data.names[n - i]);
        table.seasonOrder.strengths.push_back(data.strengths[n - i]);
        league.cupClubs.push_back(data.names[i]);
        league.cupStrengths.push_back(data.strengths[i]);
    }
    // The cup field goes on with the pairs after the league's, so its 45 rows are the file's first
    // 45 pairs in order.
    for (std::size_t i = n + 1; i < static_cast<std::size_t>(kCupFieldClubs); ++i) {
        league.cupClubs.push_back(data.names[i]);
        league.cupStrengths.push_back(data.strengths[i]);
    }
}

void loadLeague(Rules& r, const std::string& countryName, bool fromWorldRecord)
{
    const int c = countryOf(countryName);
    const LeagueCountry& country = kLeagueCountries[static_cast<std::size_t>(c)];
    // Both files are read before anything changes.
    const auto scorers = ReadScorerFile(r, country.scorerFile);
    LeagueFileData data = ReadLeagueFile(r, country.leagueFile);
    // Only the first 30 pairs change; later pairs, including the rest of the cup field, stay as
    // the file gives them.
    if (fromWorldRecord) {
        const LeagueRecord& record = r.career.world->leagues[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(kWorldLeagueClubs); ++i) {
            data.names[i] = record.teams[i];
            data.strengths[i] = record.strengths[i];
        }
    }
    // Set before fillStore, which sizes every list from it.
    r.career.world->lastClubRow = country.lastTeamIndex;
    fillScorers(r.career, scorers);
    fillStore(r.career, data);
}

}  // namespace

void LoadDefaultLeague(Rules& r)
{
    const LeagueCountry& country = kLeagueCountries[0];
    const auto scorers = ReadScorerFile(r, country.scorerFile);
    const LeagueFileData data = ReadLeagueFile(r, country.leagueFile);
    fillScorers(r.career, scorers);  // a new game: the record is fresh, in its first season

    auto& table = *r.career.leagueTable;
    table.byStrength = {};
    table.seasonOrder = {};
    table.tableClubs.clear();  // the points rows stay as they stand
    // The last row comes from the first country, and the world's lastClubRow is left untouched
    // here.
    const std::size_t n = static_cast<std::size_t>(country.lastTeamIndex);
    for (std::size_t k = 0; k <= n; ++k) {
        table.byStrength.names.push_back(data.names[k]);
        table.tableClubs.push_back(data.names[k]);
        table.byStrength.strengths.push_back(data.strengths[k]);
        table.seasonOrder.names.push_back(data.names[n - k]);
        table.seasonOrder.strengths.push_back(data.strengths[n - k]);
    }
    auto& league = *r.career.league;
    const auto cupEnd = static_cast<std::ptrdiff_t>(kCupFieldClubs);
    league.cupClubs.assign(data.names.begin(), data.names.begin() + cupEnd);
    league.cupStrengths.assign(data.strengths.begin(), data.strengths.begin() + cupEnd);
    FillInternationalPools(r.career, data);
}

void FillInternationalPools(Career& career, const LeagueFileData& data)
{
    auto& p = *career.pools;
    // pairs 45..277: European clubs, national teams of the world, of Europe
    // and of America, the two club pools of the international club cup
    struct Pool {
        ClubRows& rows;
        std::ptrdiff_t count;
    } pools[] = {{p.europeanClubs, 30},   {p.worldNations, 54},  {p.europeanNations, 34},
                 {p.americanNations, 35}, {p.interCupClubs, 40}, {p.americanCupClubs, 40}};
    // The pools follow the cup field back to back: 45..74, 75..128, 129..162, 163..197, 198..237
    // and 238..277. Their counts sum to 233, so the last pool ends exactly at the 278th pair.
    // Pairs the file did not reach give empty names and 0.
    auto pair = static_cast<std::ptrdiff_t>(kCupFieldClubs);
    for (Pool& pool : pools) {
        pool.rows.names.assign(data.names.begin() + pair, data.names.begin() + pair + pool.count);
        pool.rows.strengths.assign(data.strengths.begin() + pair, data.strengths.begin() + pair + pool.count);
        pair += pool.count;
    }
}

void SortClubsByStrength(Career& career)
{
    ClubRows& clubs = career.leagueTable->byStrength;
    // The league's rows 0..lastTeamIndex; strengths that drifted past
    // 0..200 sort by their value like any other.
    const auto count =
        static_cast<std::size_t>(std::max(0, std::min({career.world->lastClubRow + 1, static_cast<int>(clubs.names.size()),
                                                       static_cast<int>(clubs.strengths.size())})));
    // Rows past count keep their places, because the sorted lists start as a copy.
    if (count <= 1) return;
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Sorts from the strongest down. The sort is stable, so equal strengths keep their order:
    // strengths 80, 95, 80 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return clubs.strengths[a] > clubs.strengths[b];
    });
    ClubRows sorted = clubs;
    for (std::size_t i = 0; i < count; ++i) {
        sorted.names[i] = clubs.names[order[i]];
        sorted.strengths[i] = clubs.strengths[order[i]];
    }
    clubs = std::move(sorted);
}

void LoadLeague(Rules& r, const std::string& country) { loadLeague(r, country, false); }

// Differs from LoadLeague only in taking the first 30 pairs from the world record.
void ReloadLeague(Rules& r, const std::string& country) { loadLeague(r, country, true); }

}  // namespace quindaro
