// The national team's qualification points and coach contacts, the
// Champions-league points and the cup status start a new season afresh.

#include "career/national_team_screen.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "match/between_periods_screen.h"
#include "season/season_turnover.h"

namespace quindaro {

void ResetCompetitions(Game& g)
{
    auto& national = *g.national;
    national.punktena.setCaption("0");
    for (int k = 0; k <= 2; ++k) national.Command1[k].setEnabled(true);
    g.HZ->champpunkt = 0;
    g.career.runs.championsPoints = 0;
    g.career.runs.cup = CupRun::StillIn;
}

}  // namespace quindaro
