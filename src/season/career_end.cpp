// The end of a career: the score page, as it comes up, keeps only its
// restart link, and the title screen's button reads "Terminar". After a relegation or the board's end
// the league still turns over: clubs are exchanged and strengths drift.
// The press that ended the career shows it, once the turnover has stopped.

#include "season/career_end.h"

#include "game/game.h"
#include "season/club_exchange.h"
#include "season/strength_drift.h"
#include "season/title_outcomes.h"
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
    g.career.titles->careerEnded = true;
    g.career.titles->startOpen = true;
}

void FinishAfterCareerEnd(Game& g)
{
    ExchangeRelegatedClubs(g);
    DriftClubStrengths(g);
}

void ShowCareerEnd(Game& g)
{
    g.careerScoreScreen->ShowScore();
    BringUpTitlePage(g);
}

}  // namespace quindaro
