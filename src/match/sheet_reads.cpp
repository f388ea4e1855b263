/*
 * Two reads of the week's match sheet. SheetHasRival treats an empty opponent or words::kNoValue
 * as no match, and SheetRoundNamed builds on it.
 */
#include "match/sheet_reads.h"

#include "career/season_calendar.h"
#include "game/career.h"
#include "game/stored_words.h"
#include "state/fixture.h"
#include "state/match_sheet.h"
#include "state/world.h"

namespace quindaro {

bool SheetHasRival(const MatchSheetState& sheet) { return !sheet.opponent.empty() && sheet.opponent != words::kNoValue; }

bool SheetRoundNamed(const Career& c)
{
    const MatchSheetState& sheet = *c.sheet;
    if (!SheetHasRival(sheet)) return false;
    if (sheet.competition != NextMatchKind::League) return true;
    // A league sheet names its round only from round 1 up to one below calendar::LastMatchday, so
    // round 0 or the last matchday gives false.
    return sheet.round != 0 && sheet.round < calendar::LastMatchday(c.world->lastClubRow);
}

}  // namespace quindaro
