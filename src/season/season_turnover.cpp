// The season end on the break screen's button: its steps in the order they
// run, each in a file of its own topic.

#include "season/season_turnover.h"

#include "game/rules.h"
#include "season/ageing.h"
#include "season/board_verdict.h"
#include "season/club_exchange.h"
#include "season/competition_resets.h"
#include "season/european_places.h"
#include "season/relegation.h"
#include "season/season_number.h"
#include "season/season_titles.h"
#include "season/strength_drift.h"
#include "season/tournament_presses.h"

namespace quindaro {

SeasonClosed CloseSeason(Rules& r)
{
    SeasonClosed closed;
    ResetSeasonCounters(r.career);
    DecideSeasonTitles(r);
    closed.careerEnded = CheckRelegationEnd(r) || ApplyBoardVerdict(r);
    if (closed.careerEnded) return closed;
    closed.boardVerdictSpent = true;
    ExchangeRelegatedClubs(r);
    DriftClubStrengths(r);
    ResetCompetitions(r.career);
    const Ageing ageing = AgePlayer(r);
    closed.careerEnded = ageing == Ageing::Retired;
    closed.skillsWeakened = ageing == Ageing::Weakened;
    if (closed.careerEnded) return closed;
    AssignEuropeanPlaces(r.career);
    AdvanceSeasonNumber(r.career);
    closed.nationalTournament = EnterNationalTournament(r);
    return closed;
}

}  // namespace quindaro
