#pragma once
// The navigation bar's icons: each opens a page of the week, and what the
// page needs of the career runs as it opens. Every icon brings over the
// weeks out the player's life counts first (TakeWeeksOutIntoTheWeek).

#include "week/week_preparation.h"

namespace quindaro {

struct Career;
struct Rules;

// A page that needs nothing more: the main window, the press page.
void OpenPage(Career& c);
// The season's page: the league's clubs sorted by strength, the order it
// shows and the career keeps.
void OpenSeasonPage(Career& c);
// The career record: the popularity ratings back within their range.
void OpenCareerRecord(Career& c);
// The score page: the score counted again, and the user's best-of table
// read for it (the player told, once a run, when it cannot be).
void OpenCareerScore(Rules& r);
// Private life: the fortune counted again, the satisfaction settled.
void OpenPrivateLife(Career& c);
// The news page: the league match's record completed.
void OpenNewsPage(Career& c);
// The national team: the coach's opinion from his rating.
void OpenNationalTeam(Career& c);

// The training as it opens: an exhausted player's week cut to his points,
// the skills capped at the ceiling, the top skills' decline drawn, and the
// week closed to an injured player.
struct TrainingOpened {
    bool refitted = false;  // the allotment was fitted: the spin buttons count it again
};
TrainingOpened OpenTraining(Rules& r);

// "JUEGO": the week prepared (PrepareWeek).
WeekPrepared OpenMatchWeek(Rules& r);

}  // namespace quindaro
