#pragma once
// The match screen's next-week button: the week's rule plays the press
// (week/weekly_cycle.h), then the screens show what came of it.

namespace quindaro {

class Game;
struct WeekPlayed;

// The press played, then shown.
void PlayAndShowWeek(Game& g);

// What the press decided, in the order the player sees it: the match
// screen ready for a fresh match and the week's training; then the club
// cup's board, or the news page with the break screen over it.
void ShowWeekPlayed(Game& g, const WeekPlayed& week);

}  // namespace quindaro
