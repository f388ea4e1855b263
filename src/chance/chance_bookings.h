#pragma once
// What the player's chance books in the career: his goals and a team-mate's,
// the ratings the stand and the coaches give, the count of chances and the
// substitution. The chance engine calls these and shows what they left.

#include "game/career.h"

namespace quindaro {

struct Rules;

// The player's chance opens: in a club-cup match it counts with
// the European matches, as the goals of the chance do.
void OpenPlayerChance(Career& c);

// A goal of the player: the match's and the sheet's count, the counters of
// the match's column and the score points; a goal for the nation may win
// the national coach over (one draw). Returns the player's goals in this
// match. A kind outside the four columns is refused.
int CountPlayerGoal(Rules& r);

// A team-mate scores after the player's pass: the club's coach and fans, or
// the national coach, like it; the sheet counts the goal.
void CountTeammateGoal(Career& c);

// How the stand and the coaches take what the player did.
struct RatingMove {
    int fans = 0;
    int coach = 0;
    int nationalCoach = 0;
};
void RateChance(Career& c, RatingMove move);

// The coach is angry: the club's, or the national coach in a match of the
// nation.
void AngerCoach(Career& c);

// A pass gives the chance to a team-mate: it is not counted as the player's.
void GiveChanceAway(Career& c);
// The penalty won by diving counts as one more chance.
void CountDivePenalty(Career& c);

// The player is taken off: every rating falls by one and the sheet says so.
void SubstitutePlayer(Career& c);

}  // namespace quindaro
