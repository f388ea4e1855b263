// The national tournament is over: the title for the player when his nation
// won with him in the squad, the winner onto the title screen, the club back
// in the next match and the board closed for the next tournament.

#include "career/season_words.h"
#include "game/career.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "match/tournament_booking.h"
#include "season/national_tournament.h"
#include "state/counter_column.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/tournaments.h"
#include "training/career_score.h"

namespace quindaro {

void CloseNationalTournament(Career& c)
{
    c.record->goals[kNationalColumn] = 0;
    c.record->games[kNationalColumn] = 0;

    const TournamentState& tournament = *c.nationalTournament;
    auto& title = *c.titles;
    title.tournamentWinner = tournament.winner;
    title.tournament = tournament.name;
    title.tournamentShown = true;

    ForgetNationalOpponent(*c.nationalTeam);
    c.nextMatch->ownStrength = c.seasonBreak->ownStrength;
    c.nextMatch->ownSide = c.profile->club;

    if (c.nationalTeam->squadLevel >= 2 && tournament.winner == tournament.side) {
        // The Eurocopa and the Copa América are the continent's title.
        if (tournament.name == words::kEuroCup || tournament.name == words::kCopaAmerica) {
            BookTrophy(*c.score, Trophy::ContinentalCup, 40);
        } else {
            BookTrophy(*c.score, Trophy::WorldCup, 60);
        }
    }

    c.match->nextWeekOffered = true;
    c.nationalTeam->goesOn = 1;

    c.sheet->competition = NextMatchKind::League;
    c.nationalTeam->qualification = Qualification::Pending;
    c.sheet->round = 0;
    c.sheet->venue = SheetVenue::NotYet;
    CloseTournamentStanding(*c.nationalTournament);
}

}  // namespace quindaro
