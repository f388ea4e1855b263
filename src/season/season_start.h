#pragma once
// The season start, the title screen's button: its steps in the order
// they run.

#include <string>

namespace quindaro {

struct Career;
struct Rules;

// What the season start leaves to show: whether the career had ended, and
// the season's awards when they go to the player.
struct SeasonStart {
    bool careerEnded = false;
    bool awardToPlayer = false;
    std::string playerOfTheYear, champion, cupWinner;
};
// The steps below, in their order.
SeasonStart StartNewSeason(Rules& r);
// The title screen's button: the season started (StartNewSeason); when the
// award is not the player's, the score page comes up next, its best-of
// table read for it (ReadBestOfForThePage).
SeasonStart BeginNewSeason(Rules& r);

void ApplySeasonCompetition(Career& career);
void ResetSeasonStart(Career& career);
void FinishSeasonStart(Career& career);

}  // namespace quindaro
