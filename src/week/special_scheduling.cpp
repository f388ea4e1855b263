// The national cup, the national team and the European cups in their
// weeks. Until their draws exist every week is a league week.

#include "game/game.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void ScheduleCupMatch(Game& g)
{
    // A league week unless a cup tie is drawn.
    g.Form2->Spielart = 0;
}

void ScheduleNationalMatch(Game& /*g*/) {}

void ScheduleEuropeanMatch(Game& /*g*/) {}

}  // namespace quindaro
