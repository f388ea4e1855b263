#pragma once
// The line-up score of a tournament match: half the coach's rating, the
// trained skill total in hundreds, and the gain of the last training. The
// national tournament reads the national coach's rating, the club cup the
// club coach's; each has its own bands.

namespace quindaro {

class Game;

// Int(rating / 2) + Int(trained total / 100) + the last training's gain,
// each Int rounding down (Int(-1.5) = -2).
double TournamentSelectionScore(Game& g, double rating);

}  // namespace quindaro
