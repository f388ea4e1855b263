// The end of a career: the score page, as it comes up, keeps only its
// restart link, and the title screen's button reads "Terminar". After a relegation or the board's end
// the league still turns over: clubs are exchanged and strengths drift.
// The press that ended the career shows it, once the turnover has stopped.

#include "season/career_end.h"

#include "game/rules.h"
#include "season/club_exchange.h"
#include "season/strength_drift.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season_titles.h"

namespace quindaro {

void ClearSeasonGoalsAndGames(Career& career)
{
    career.record->goals = {};
    career.record->games = {};
}

void MarkCareerEnd(Career& career, std::string_view message)
{
    career.score->endMessage = std::string(message);
    career.titles->careerEnded = true;
    career.titles->startOpen = true;
}

void FinishAfterCareerEnd(Rules& r)
{
    ExchangeRelegatedClubs(r);
    DriftClubStrengths(r);
}

}  // namespace quindaro
