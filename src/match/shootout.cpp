// The penalty shoot-out after a level extra time: drawn at once and shown
// on the screen between the periods, whose button then makes the totals
// the final score and ends the match.

#include "game/game.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "match/tournament_booking.h"
#include "platform/text.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

// The loser scores k penalties (0 to 4), the winner one more.
void MatchScreen::PenaltyShootOutStep()
{
    auto& hz = *g_.HZ;
    auto& random = g_.random();
    g_.career.sheet.breakPhase = MatchSheetState::Break::ShootOut;
    hz.ShowPhase();
    g_.career.week.wentToPenalties = true;
    random.randomize();
    const long long k = roundHalfEven(random.next() * 4);
    MatchSheetState& sheet = g_.career.sheet;
    hz.Label2[2].setCaption(sheet.ownSide);
    hz.Label2[3].setCaption(sheet.opponent);
    random.randomize();
    const bool ownSideWins = roundHalfEven(random.next()) == 0;
    const int penalties = static_cast<int>(k);
    sheet.shootOutOwn = sheet.ownGoals + penalties + (ownSideWins ? 1 : 0);
    sheet.shootOutOpponent = sheet.opponentGoals + penalties + (ownSideWins ? 0 : 1);
    hz.tb.setCaption(numText(sheet.shootOutOwn));
    hz.ta.setCaption(numText(sheet.shootOutOpponent));
    hz.Label3.setCaption(ownSideWins ? "¡Qué suerte! Ganáis en los penaltis." : "Mala suerte: perdéis en los penaltis.");
    hz.Label2[2].show();
    hz.Label2[3].show();
    hz.tb.show();
    hz.ta.show();
    hz.Label3.show();
    hz.ShowScore(sheet.ownSide, sheet.opponent, hz.tb.caption(), hz.ta.caption(), sheet.venue == SheetVenue::Away);
    hz.show();
}

void BetweenPeriodsScreen::ApplyShootOut()
{
    auto& match = *g_.Form2;
    // The match takes the score with the penalties.
    MatchSheetState& sheet = g_.career.sheet;
    sheet.ownGoals = sheet.shootOutOwn;
    sheet.opponentGoals = sheet.shootOutOpponent;
    match.ShowSheet();
    ab.setCaption(tb.caption());
    aa.setCaption(ta.caption());
    Label2[2].hide();
    Label2[3].hide();
    tb.hide();
    ta.hide();
    if (g_.career.week.kind == MatchKind::NationalTeam) {
        BookTournamentMatch(g_, g_.nationalTournament(), NationalTournamentRules(), MatchEnd::Penalties);
    } else if (g_.career.week.kind == MatchKind::ClubCup) {
        BookTournamentMatch(g_, g_.interCup(), InterCupRules(), MatchEnd::Penalties);
    } else {
        // A cup or European tie: the next-week button evaluates it.
        Label3.hide();
        match.Command1.show();
        g_.career.sheet.extraTime = false;
        match.ShowSheet();
        match.show();
    }
}

}  // namespace quindaro
