#include "career/league_fixtures.h"

#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "game/game.h"

namespace quindaro {

namespace {
// Slots of one round, first to last.
struct Round {
    int first, last;
};
}  // namespace

std::vector<LeagueFixture> LeagueFixtures(const Game& g)
{
    const int n = g.ver.lastTeamIndex;
    std::vector<Round> rounds;
    if (calendar::IsSmallLeague(n)) {
        rounds = {{0, 8}, {9, 17}, {20, 28}, {29, 37}};
    } else if (n == calendar::kMiddleLeagueLastIndex) {
        rounds = {{0, 16}, {20, 36}};
    } else if (n == calendar::kLargestLastIndex) {
        rounds = {{0, 18}, {20, 38}};
    }
    // Numbers: first column i + 1; second column i - 1, i - 2 or i by size.
    const int secondOffset = calendar::IsSmallLeague(n) ? -1 : (n == calendar::kMiddleLeagueLastIndex ? -2 : 0);

    const auto& season = g.career.leagueTable.seasonOrder.names;
    const std::string& club = g.career.profile.club;
    std::vector<LeagueFixture> fixtures;
    for (const Round& round : rounds) {
        int shift = 0;
        for (int slot = round.first; slot <= round.last; ++slot) {
            const int j = slot - round.first;
            std::string opponent = RowAt(season, j + shift, "orden de la temporada");
            if (opponent == club) {
                shift = 1;
                opponent = RowAt(season, j + 1, "orden de la temporada");
            }
            fixtures.push_back({slot, slot < 20 ? slot + 1 : slot + secondOffset, std::move(opponent)});
        }
    }
    return fixtures;
}

std::optional<Venue> FixtureVenue(const Game& g, int matchday)
{
    std::optional<Venue> venue;
    for (const LeagueFixture& f : LeagueFixtures(g)) {
        if (f.matchday == matchday) venue = FixtureAway(f.slot) ? Venue::Away : Venue::Home;
    }
    return venue;
}

}  // namespace quindaro
