#pragma once
// The line-up score of a tournament match: half the coach's rating, the
// trained skill total in hundreds, and the gain of the last training. The
// national tournament reads the national coach's rating, the club cup the
// club coach's; each has its own bands.

namespace quindaro {

struct Career;
struct TrainingState;

// Int(rating / 2) + Int(trained total / 100) + the last training's gain,
// each Int rounding down (Int(-1.5) = -2).
double TournamentSelectionScore(const TrainingState& training, double rating);

// What the training before a tournament match comes off: the club cup
// charges the skills only, the national tournament the trained values too.
enum class TrainingCharge { SkillsOnly, SkillsAndTrained };

// The training before a tournament match, for a player of the national
// squad (level 2 or more) from fitness 10 up: full action costs fitness and
// the skill total 5 each, a light one 2. Returns whether it was charged; a
// charge of the trained values is then for the training screen to show.
bool ChargeTournamentTraining(Career& c, bool fullAction, TrainingCharge charge);

}  // namespace quindaro
