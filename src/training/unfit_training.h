#pragma once
// The week's training of a player who is worn out or injured.

namespace quindaro {

struct Career;

// A player worn down to this fitness or less has only one condition point
// in the week.
inline constexpr int kExhaustedFitness = 10;
inline constexpr int kExhaustedConditionPoints = 1;

// An exhausted player's week: one condition point, the week's points and
// the free points that and the bonus; an open week's allotment is fitted
// to them. True when the allotment was fitted.
bool LimitExhaustedTraining(Career& c);

// An injured player does not train: the week's training closes. True when
// it did.
bool CloseTrainingToTheInjured(Career& c);

}  // namespace quindaro
