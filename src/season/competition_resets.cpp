// The national team's qualification points and coach contacts, the
// Champions-league points and the cup status start a new season afresh.
// The points of a qualification with its verdict stay on the national page
// through the tournament's season that follows.

#include "season/competition_resets.h"

#include "game/career.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "state/national_team.h"
#include "state/season_runs.h"

namespace quindaro {

void ResetCompetitions(Career& career)
{
    auto& national = *career.nationalTeam;
    national.endedQualifierPoints.reset();
    if (IsQualification(national.competition) && national.qualification != Qualification::Pending) {
        national.endedQualifierPoints = national.qualifierPoints;
    }
    national.qualifierPoints = 0;
    national.contactsOpen.fill(true);
    career.runs->championsPoints = 0;
    career.runs->cup = CupRun::StillIn;
}

}  // namespace quindaro
