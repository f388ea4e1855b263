#include "match/match_preparation.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "career/season_words.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "state/week_cycle.h"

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

void ChooseSeasonStart(Career& c)
{
    if (c.week->matchday != 0) return;
    c.cycle->fixtureShift = 1;
    auto& next = c.cups->seasonStart;
    // Once the club cup is over it is not offered again before the season's
    // next start.
    if (next != CupsState::Start::AfterClubCup) {
        next = CupsState::Start::NextWeek;
        if (c.runs->european != EuropeanRun::NotQualified) return;
        const auto& table = c.leagueTable->tableClubs;
        const std::string& club = c.nextMatch->ownSide;
        for (const auto& places : kClubCupPlaces) {
            if (places.country != c.league->country) continue;
            for (int i = places.first; i <= places.last; ++i) {
                const auto row = static_cast<std::size_t>(i);
                if (row < table.size() && club == table[row]) next = CupsState::Start::ClubCup;
            }
        }
    }
    if (c.sheet->competition == NextMatchKind::InterCup) c.week->kind = MatchKind::ClubCup;
}

void RecallSeasonStart(Career& c)
{
    if (c.week->matchday == 0 && c.week->kind == MatchKind::ClubCup && c.sheet->competition != NextMatchKind::InterCup) {
        c.cups->seasonStart = CupsState::Start::AfterClubCup;
    }
}

void TakeTournamentMatch(Career& c, NextMatchKind competition, SheetVenue venue, int number,
                         const RecordStrength& sideStrength, const TournamentState::Row& row)
{
    MatchSheetState& sheet = *c.sheet;
    sheet.competition = competition;
    sheet.venue = venue;
    sheet.round = number;
    sheet.ownSide = row.side;
    sheet.opponent = row.opponent;
    sheet.ownStrength = sideStrength;
    sheet.opponentStrength = RecordStrength::Of(row.opponentStrength);
    // The match screen comes up next.
    ChooseSeasonStart(c);
}

}  // namespace quindaro
