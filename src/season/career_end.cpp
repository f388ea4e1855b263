// The end of a career: the score page, as it comes up, keeps only its
// restart link, and the title screen's button reads "Terminar". After a relegation or the board's end
// the league still turns over: clubs are exchanged and strengths drift.

#include "season/career_end.h"

#include "career/league_files.h"
#include "game/game.h"
#include "season/club_exchange.h"
#include "season/strength_drift.h"
#include "season/title_screen.h"
#include "state/league.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "training/career_score_screen.h"

namespace quindaro {

void ClearSeasonGoalsAndGames(Game& g)
{
    g.career.record->goals = {};
    g.career.record->games = {};
}

void MarkCareerEnd(Game& g, std::string_view message)
{
    g.career.score->endMessage = std::string(message);
    g.careerScoreScreen->ShowScore();
    g.career.titles->careerEnded = true;
    g.career.titles->startOpen = true;
    OpenTitleScreen(g);
}

void FinishAfterCareerEnd(Game& g)
{
    ExchangeRelegatedClubs(g);
    DriftClubStrengths(g);
    // The title screen came up before the exchange: show the player's league
    // with the clubs just promoted and relegated.
    if (LeagueCountryIndex(g.career.league->country) >= 0) ShowSeasonTitles(g);
}

}  // namespace quindaro
