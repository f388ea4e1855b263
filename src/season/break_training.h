#pragma once
// The break screen's button at both breaks: the chosen break training,
// then the winter break's way back to the news page.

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

}  // namespace quindaro
