// The season end's last own step: the league pauses, the matchday and
// European tie counters go back to the start and the season number counts
// up; the season end then shows the match sheet and the title screen.

#include "season/season_number.h"

#include "game/career.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/cups.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/record.h"
#include "state/season.h"

namespace quindaro {

void AdvanceSeasonNumber(Career& career)
{
    // No rival until the next season's first week.
    career.sheet->opponent = words::kNoValue;
    career.nextMatch->opponent = words::kNoValue;
    // The European ties count from the season's start, with the matchday.
    career.week->matchday = 0;
    career.cups->nextEuropeanMatchday = 0;
    CountOn(career.record->season);
    // The title screen's button starts this one season, once.
    career.titles->startOpen = true;
}

}  // namespace quindaro
