// The season end on the break screen's button: its steps in the order they
// run, each in a file of its own topic.

#include "season/season_turnover.h"

#include "game/game.h"
#include "season/ageing.h"
#include "season/board_verdict.h"
#include "season/club_exchange.h"
#include "season/competition_resets.h"
#include "season/european_places.h"
#include "season/relegation.h"
#include "season/season_number.h"
#include "season/season_titles.h"
#include "season/season_break.h"
#include "season/strength_drift.h"
#include "season/title_screen.h"
#include "training/training_screen.h"

namespace quindaro {

bool CloseSeason(Game& g)
{
    ResetSeasonCounters(g);
    DecideSeasonTitles(g);
    if (CheckRelegationEnd(g)) return true;
    if (ApplyBoardVerdict(g)) return true;
    g.seasonBreakScreen->ShowBoardVerdict();
    ExchangeRelegatedClubs(g);
    DriftClubStrengths(g);
    ResetCompetitions(g.career);
    const Ageing ageing = AgePlayer(g);
    if (ageing == Ageing::Retired) return true;
    if (ageing == Ageing::Weakened) ShowTraining(g);
    AssignEuropeanPlaces(g.career);
    AdvanceSeasonNumber(g.career);
    g.showMatchSheet();
    OpenTitleScreen(g);
    return false;
}

}  // namespace quindaro
