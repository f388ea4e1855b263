// The national team's qualification points and coach contacts, the
// Champions-league points and the cup status start a new season afresh.

#include "game/game.h"
#include "game/stored_words.h"
#include "season/season_turnover.h"

namespace quindaro {

void ResetCompetitions(Game& g)
{
    auto& national = *g.national;
    national.punktena.setCaption("0");
    for (int k = 0; k <= 2; ++k) national.Command1[k].setEnabled(true);
    g.HZ->champpunkt = 0;
    g.Form3->chpu.setCaption("0");
    g.Form3->wetpo.setCaption(words::kStillInCup);
}

}  // namespace quindaro
