// The end of an extra time: a level score goes to the penalty shoot-out; a
// tournament match is booked into its tournament; a cup or European tie ends on
// the match screen for the next-week button. And the reads of the match's
// end: whether it is over, how it was decided.

#include "game/career.h"
#include "game/rules.h"
#include "match/match_end.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"

namespace quindaro {

bool MatchEngine::EndOfExtraTimeStep()
{
    if (r_.career.sheet->goalDifference() == 0) {
        PenaltyShootOutStep();
        return false;
    }
    if (r_.career.week->kind == MatchKind::NationalTeam) {
        BookTournament(Tournament::National, MatchEnd::ExtraTime);
        return false;
    }
    EndOfMatch();
    if (r_.career.week->kind == MatchKind::ClubCup) {
        BookTournament(Tournament::InterCup, MatchEnd::ExtraTime);
        return false;
    }
    // The full-time test follows; after 30 minutes it finds nothing to do.
    return true;
}

bool MatchOver(const MatchState& m) { return m.minuteTwips != bar::kFreshMatch && m.nextWeekOffered; }

bool ChanceCame(const MatchState& m) { return m.minuteTwips != bar::kFreshMatch && m.chanceCame; }

MatchEnd WeeksMatchEnd(const Career& c)
{
    if (c.week->wentToPenalties) return MatchEnd::Penalties;
    return c.sheet->extraTime ? MatchEnd::ExtraTime : MatchEnd::FullTime;
}

}  // namespace quindaro
