#pragma once
// The week's life events, the last step of every week.

namespace quindaro {

class Game;

// Runs after the weekly cycle has scheduled the next match: the week's
// private, sport and finance news and their events.
void RollWeeklyEvents(Game& g);

}  // namespace quindaro
