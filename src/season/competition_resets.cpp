// The national team's qualification points and coach contacts, the
// Champions-league points and the cup status start a new season afresh.

#include "season/competition_resets.h"

#include "game/game.h"
#include "game/stored_words.h"
#include "state/national_team.h"
#include "state/season_runs.h"

namespace quindaro {

void ResetCompetitions(Game& g)
{
    auto& national = *g.career.nationalTeam;
    national.qualifierPoints = 0;
    national.contactsOpen.fill(true);
    g.career.runs->championsPoints = 0;
    g.career.runs->cup = CupRun::StillIn;
}

}  // namespace quindaro
