// The tournaments' presses: each runs the steps of what the player did, in
// the order the boards ran them.

#include "season/tournament_presses.h"

#include "game/rules.h"
#include "life/news.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament.h"
#include "season/national_tournament_setup.h"
#include "season/title_outcomes.h"
#include "season/tournament_selection.h"
#include "state/tournaments.h"

namespace quindaro {

TournamentGoneOn GoOnInNationalTournament(Rules& r, bool fullTraining)
{
    TournamentGoneOn on;
    if (r.career.nationalTournament->over) {
        CloseNationalTournament(r.career);
        WriteSeasonStartNews(r.career);
        DrawOtherLeaguesSeason(r);
        on.closed = true;
        return on;
    }
    PrepareNationalTournamentMatch(r.career);
    on.trainingCharged = ChargeTournamentTraining(r.career, fullTraining, TrainingCharge::SkillsAndTrained);
    return on;
}

TournamentGoneOn GoOnInInterCup(Career& c, bool fullTraining)
{
    TournamentGoneOn on;
    if (c.interCup->over) {
        CloseInterCup(c);
        WriteSeasonStartNews(c);
        on.closed = true;
        return on;
    }
    PrepareInterCupMatch(c);
    // the club cup's training comes off the skills alone: nothing to show
    ChargeTournamentTraining(c, fullTraining, TrainingCharge::SkillsOnly);
    return on;
}

bool EnterNationalTournament(Rules& r)
{
    if (DrawNationalTournament(r.career, r.random)) return true;
    DrawOtherLeaguesSeason(r);
    return false;
}

}  // namespace quindaro
