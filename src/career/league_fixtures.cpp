/*
 * Derives the player's club's league matches from the league table's season order, and uses them
 * to complete the next league match's record. LeagueFixtures lays out each round's slots and
 * opponents. FixtureVenue searches that list for a matchday. CompleteLeagueMatchRecord reads the
 * career's club, week and season order, and writes the venue, the club's row and its strength into
 * the next-match record.
 */
#include "career/league_fixtures.h"

#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/career.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/world.h"

namespace quindaro {

namespace {
// Slots of one round, first to last.
struct Round {
    int first, last;
};
}  // namespace

std::vector<LeagueFixture> LeagueFixtures(const Career& career)
{
    const int n = career.world->lastClubRow;
    // A last club row that matches none of the three sizes leaves this list empty, so no fixtures
    // come out.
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

    const auto& season = career.leagueTable->seasonOrder.names;
    const std::string& club = career.profile->club;
    std::vector<LeagueFixture> fixtures;
    for (const Round& round : rounds) {
        int shift = 0;
        for (int slot = round.first; slot <= round.last; ++slot) {
            const int j = slot - round.first;
            std::string opponent = RowAt(season, j + shift, "orden de la temporada");
            // Once the club is met, every later slot of the round reads one row further on. Each
            // other club is then visited once, and the shift starts again at 0 for the next round.
            if (opponent == club) {
                shift = 1;
                opponent = RowAt(season, j + 1, "orden de la temporada");
            }
            // Matchdays run on across the two columns. With four rounds, slots 20..37 show 19..36
            // after 1..18. With the offset -2, slots 20..36 show 18..34 after 1..17.
            fixtures.push_back({slot, slot < 20 ? slot + 1 : slot + secondOffset, std::move(opponent)});
        }
    }
    return fixtures;
}

std::optional<Venue> FixtureVenue(const Career& career, int matchday)
{
    std::optional<Venue> venue;
    for (const LeagueFixture& f : LeagueFixtures(career)) {
        // The last fixture with a matching matchday decides the venue.
        if (f.matchday == matchday) venue = FixtureAway(f.slot) ? Venue::Away : Venue::Home;
    }
    return venue;
}

void CompleteLeagueMatchRecord(Career& career)
{
    auto& next = *career.nextMatch;
    if (next.kind != NextMatchKind::League) return;
    const LeagueTableState& table = *career.leagueTable;
    const int last = career.world->lastClubRow;
    const std::string& club = career.profile->club;
    next.ownSide = club;
    if (career.week->matchday > 0) {
        if (next.matchday) {
            if (auto venue = FixtureVenue(career, *next.matchday)) next.venue = *venue;
        }
        for (int i = 0; i <= last; ++i) {
            // clubRow counts from the bottom of the season order. With last 17 and the club at
            // season row 3 it becomes 14, and the strength below reads row 17 − 14 = 3 again.
            if (RowOrEmpty(table.seasonOrder.names, i) == club) career.league->clubRow = static_cast<std::int16_t>(last - i);
        }
    }
    next.ownStrength = StrengthAt(table.seasonOrder.strengths, last - career.league->clubRow);
}

}  // namespace quindaro
