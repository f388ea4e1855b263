// The end of an extra time: a level score goes to the penalty shoot-out; a
// tournament match is booked on its screen; a cup or European tie ends on
// the match screen for the next-week button.

#include "game/game.h"
#include "match/match_screen.h"
#include "match/tournament_booking.h"

namespace quindaro {

bool MatchScreen::EndOfExtraTimeStep()
{
    if (ScoreDifference() == 0) {
        PenaltyShootOutStep();
        return false;
    }
    if (g_.career.week.kind == MatchKind::NationalTeam) {
        BookTournamentMatch(g_, g_.nationalTournament(), NationalTournamentRules(), MatchEnd::ExtraTime);
        return false;
    }
    ShowEndOfMatch();
    if (g_.career.week.kind == MatchKind::ClubCup) {
        BookTournamentMatch(g_, g_.interCup(), InterCupRules(), MatchEnd::ExtraTime);
        return false;
    }
    // The full-time test follows; after 30 minutes it finds nothing to do.
    return true;
}

}  // namespace quindaro
