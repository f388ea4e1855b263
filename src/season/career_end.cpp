// The end of a career: the score page keeps only its restart link, and the
// title screen's button reads "Terminar". After a relegation or the board's end
// the league still turns over: clubs are exchanged and strengths drift.

#include "season/career_end.h"

#include "career/league_files.h"
#include "frame/screen_frame.h"
#include "game/game.h"
#include "season/season_turnover.h"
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

void ShowOnlyRestartLink(Game& g)
{
    for (int i = 0; i <= 9; ++i) g.careerScoreScreen->screenFrame().Image2000[i].setEnabled(false);
}

void MarkCareerEnd(Game& g, std::string_view message)
{
    g.career.score->endMessage = std::string(message);
    g.careerScoreScreen->ShowScore();
    ShowOnlyRestartLink(g);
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
