// The penalty shoot-out after a level extra time: drawn at once and shown
// on the screen between the periods, whose button then makes the totals
// the final score and ends the match.

#include "game/rules.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

// The loser scores k penalties (0 to 4), the winner one more.
void MatchEngine::PenaltyShootOutStep()
{
    auto& random = r_.random;
    r_.career.sheet->breakPhase = MatchSheetState::Break::ShootOut;
    view_.BreakChanged(false);
    r_.career.week->wentToPenalties = true;
    random.randomize();
    const long long k = roundHalfEven(random.next() * 4);
    MatchSheetState& sheet = *r_.career.sheet;
    random.randomize();
    const bool ownSideWins = roundHalfEven(random.next()) == 0;
    const int ownPenalties = static_cast<int>(k) + (ownSideWins ? 1 : 0);
    const int opponentPenalties = static_cast<int>(k) + (ownSideWins ? 0 : 1);
    sheet.shootOutOwn = sheet.ownGoals + ownPenalties;
    sheet.shootOutOpponent = sheet.opponentGoals + opponentPenalties;
    // The card keeps the score as play left it and tells the shoot-out
    // under it, the home side's penalties first.
    const bool away = sheet.venue == SheetVenue::Away;
    const std::string penalties = numText(away ? opponentPenalties : ownPenalties) + "-" +
                                  numText(away ? ownPenalties : opponentPenalties) + " en los penaltis.";
    r_.career.match->shootOutVerdict =
        ownSideWins ? "¡Qué suerte! Ganáis " + penalties : "Mala suerte: perdéis " + penalties;
    view_.BreakChanged(true);
}

void MatchEngine::ApplyShootOut()
{
    // The match takes the score with the penalties added.
    MatchSheetState& sheet = *r_.career.sheet;
    sheet.ownGoals = sheet.shootOutOwn;
    sheet.opponentGoals = sheet.shootOutOpponent;
    view_.MatchChanged();
    view_.BreakChanged(false);
    if (r_.career.week->kind == MatchKind::NationalTeam) {
        BookTournament(Tournament::National, MatchEnd::Penalties);
    } else if (r_.career.week->kind == MatchKind::ClubCup) {
        BookTournament(Tournament::InterCup, MatchEnd::Penalties);
    } else {
        // A cup or European tie: the next-week button evaluates it.
        r_.career.match->nextWeekOffered = true;
        r_.career.sheet->extraTime = false;
        view_.MatchChanged();
        view_.ShowMatch(true);
    }
}

}  // namespace quindaro
