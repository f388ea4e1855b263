// The week's life events. Here: what every week's end needs whatever the
// events; the events themselves come with the private life.

#include "life/weekly_events.h"

#include "game/game.h"

namespace quindaro {

void RollWeeklyEvents(Game& g)
{
    auto& match = *g.Form2;
    // The week's special match has been set; the next week starts without.
    match.specialMatchThisWeek = 0;
    g.Form10->Label61.setCaption(g.Form1->Label3[6].caption());
}

}  // namespace quindaro
