#pragma once
// The break screen's button at both breaks: the chosen break training,
// then the winter break's way back to the news page, or the season's end.

#include "season/season_turnover.h"

namespace quindaro {

struct Career;
struct Rules;

// What the private coach of a break costs, whatever the bank holds.
inline constexpr long long kBreakCoachCost = 7000;

// The training chosen on the break screen.
enum class BreakTraining { PrivateCoach, Rest };
// At both breaks: the offer's club goes, the strength is kept, the player
// heals and the chosen break training runs. True when a skill gained: the
// training screen then shows it.
bool ApplyBreakTraining(Career& c, BreakTraining training);
// True at the winter break: the league's match record is complete, the
// news page comes back and the turnover ends.
bool ResumeAfterWinterBreak(Career& career);

// The break screen's button: the break training, then at the winter break
// the way back to the news page, at the season's end the close of the
// season (CloseSeason); a career that ended there has the other leagues'
// season drawn for its title page.
struct BreakContinued {
    bool skillGained = false;  // the break training raised a skill
    bool winterBreak = false;  // the second half comes: the news page is back
    SeasonClosed closed;       // at the season's end: what its close changed
};
BreakContinued ContinueAfterBreak(Rules& r, BreakTraining training);

}  // namespace quindaro
