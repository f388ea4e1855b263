// The international club cup's set-up. Until the cup is drawn, the club
// goes straight on to the season: the cup counts as over, and the match
// screen offers the season's first week.

#include "season/inter_cup_setup.h"

#include "game/game.h"

namespace quindaro {

void SetupInterCup(Game& g)
{
    auto& match = *g.Form2;
    match.Spieltag = 0;
    match.Command1.setCaption("2");
    g.uicup->unload();
    match.show();
}

}  // namespace quindaro
