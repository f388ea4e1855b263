/*
 * Gets the match screen's next match ready. TakeTournamentMatch copies a tournament board row into
 * the sheet and then calls ChooseSeasonStart, so the competition it has just set is already there
 * when ChooseSeasonStart reads it. ChooseSeasonStart, at matchday 0, sets the fixture shift and
 * the cups' season start. RecallSeasonStart rebuilds the after-club-cup mark after a load.
 */
#include "match/match_preparation.h"

#include <string>

#include "career/club_cup_places.h"
#include "career/season_words.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "state/week_cycle.h"

namespace quindaro {

void ChooseSeasonStart(Career& c)
{
    if (c.week->matchday != 0) return;
    c.cycle->fixtureShift = 1;
    auto& next = c.cups->seasonStart;
    // Once the club cup is over it is not offered again before the season's
    // next start.
    if (next != CupsState::Start::AfterClubCup) {
        next = CupsState::Start::NextWeek;
        // A club in a European run keeps NextWeek, and this return also skips the club-cup week
        // kind below.
        if (c.runs->european != EuropeanRun::NotQualified) return;
        if (HoldsClubCupPlace(c)) next = CupsState::Start::ClubCup;
    }
    // Reached in the AfterClubCup case too.
    if (c.sheet->competition == NextMatchKind::InterCup) c.week->kind = MatchKind::ClubCup;
}

void RecallSeasonStart(Career& c)
{
    if (c.week->matchday == 0 && c.week->kind == MatchKind::ClubCup && c.sheet->competition != NextMatchKind::InterCup) {
        // Nothing else restores this mark after a load.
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
