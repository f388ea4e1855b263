// The national tournament is over: the title for the player when his nation
// won with him in the squad, the winner onto the title screen, the new
// season's news, the club back in the next match and the board closed for
// the next tournament.

#include "career/season_words.h"
#include "game/game.h"
#include "game/national_words.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "life/news_page.h"
#include "match/match_view.h"
#include "match/tournament_booking.h"
#include "season/national_tournament.h"
#include "state/counter_column.h"
#include "state/fixture.h"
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

void CloseNationalTournament(Game& g)
{
    auto& match = MatchViewOf(g);
    g.career.record->goals[kNationalColumn] = 0;
    g.career.record->games[kNationalColumn] = 0;

    const TournamentState& tournament = *g.career.nationalTournament;
    auto& title = *g.career.titles;
    title.tournamentWinner = tournament.winner;
    title.tournament = tournament.name;
    title.tournamentShown = true;

    StartSeasonNews(g);

    ForgetNationalOpponent(*g.career.nationalTeam);
    g.career.nextMatch->ownStrength = StrengthOf(g.career.seasonBreak->ownStrength);
    g.career.nextMatch->ownSide = g.career.profile->club;

    if (g.career.nationalTeam->squadLevel >= 2 && tournament.winner == tournament.side) {
        // The Eurocopa and the Copa América are the continent's title.
        if (tournament.name == words::kEuroCup || tournament.name == words::kCopaAmerica) {
            BookTrophy(*g.career.score, Trophy::ContinentalCup, 40);
        } else {
            BookTrophy(*g.career.score, Trophy::WorldCup, 60);
        }
    }

    match.ShowNextWeek(true);
    g.career.nationalTeam->goesOn = 1;

    g.career.sheet->competition = NextMatchKind::League;
    g.career.nationalTeam->qualification = Qualification::Pending;
    g.career.sheet->round = 0;
    g.career.sheet->venue = SheetVenue::NotYet;
    match.ShowSheet();
    CloseTournamentStanding(*g.career.nationalTournament);
}

}  // namespace quindaro
