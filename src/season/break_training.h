#pragma once
// The break screen's button at both breaks: the chosen break training,
// then the winter break's way back to the news page.

namespace quindaro {

class Game;

// What the private coach of a break costs, whatever the bank holds.
inline constexpr long long kBreakCoachCost = 7000;

// The training chosen on the break screen.
enum class BreakTraining { PrivateCoach, Rest };
// At both breaks: the offer's club goes, the strength is kept, the player
// heals and the chosen break training runs.
void ApplyBreakTraining(Game& g, BreakTraining training);
// True at the winter break: the news page is back and the turnover ends.
bool ResumeAfterWinterBreak(Game& g);

}  // namespace quindaro
