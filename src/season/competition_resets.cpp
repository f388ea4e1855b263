// The national team's qualification points and coach contacts, the
// Champions-league points and the cup status start a new season afresh.

#include "season/competition_resets.h"

#include "game/career.h"
#include "game/stored_words.h"
#include "state/national_team.h"
#include "state/season_runs.h"

namespace quindaro {

void ResetCompetitions(Career& career)
{
    auto& national = *career.nationalTeam;
    national.qualifierPoints = 0;
    national.contactsOpen.fill(true);
    career.runs->championsPoints = 0;
    career.runs->cup = CupRun::StillIn;
}

}  // namespace quindaro
