#pragma once
// Getting the match screen's next match ready where it is prepared: a
// tournament's match into the sheet, and, before the season's first league
// matchday, where the next-week button leads.

#include <cstdint>

#include "game/career.h"
#include "state/tournaments.h"

namespace quindaro {

enum class NextMatchKind : std::uint8_t;
enum class SheetVenue : std::uint8_t;

// At matchday 0, as the match screen comes up: the fixture shift starts at
// 1; the next-week button leads into the international club cup for a club
// of the countries that send theirs, placed for it in the last table and in
// no European cup, and on to the week otherwise; just after the club cup it
// leads on to the week without asking again. A match of the running club
// cup counts as the club cup's. Any other matchday is left alone.
void ChooseSeasonStart(Career& c);

// After a load: the club cup's end is not in the saved game, but at
// matchday 0 a week kind left at the club cup with no cup match on the
// sheet shows that the cup has been played and closed, and it is not
// offered again.
void RecallSeasonStart(Career& c);

// A tournament's next match into the sheet: its competition, venue and
// number, and the sides and strengths of its row on the tournament's board;
// the season's start is chosen (ChooseSeasonStart), as the match screen
// comes up next.
void TakeTournamentMatch(Career& c, NextMatchKind competition, SheetVenue venue, int number,
                         const RecordStrength& sideStrength, const TournamentState::Row& row);

}  // namespace quindaro
