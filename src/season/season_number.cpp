// The season end's last own step: the league pauses, the matchday and
// European tie counters go back to the start, the season number counts up and the title screen
// shows the season's outcome.

#include "season/season_number.h"

#include "game/game.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "season/title_screen.h"
#include "state/cups.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/record.h"
#include "state/season.h"

namespace quindaro {

void AdvanceSeasonNumber(Game& g)
{
    // No rival until the next season's first week.
    g.career.sheet->opponent = words::kNoValue;
    g.showMatchSheet();
    g.career.nextMatch->opponent = words::kNoValue;
    // The European ties count from the season's start, with the matchday.
    g.career.week->matchday = 0;
    g.career.cups->nextEuropeanMatchday = 0;
    ++g.career.record->season;
    // The title screen's button starts this one season, once.
    g.career.titles->startOpen = true;
    OpenTitleScreen(g);
}

}  // namespace quindaro
