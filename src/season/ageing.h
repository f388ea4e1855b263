#pragma once
// A year older at every season end.

namespace quindaro {

struct Rules;

// What a year did: the player retired (and the career ends), or he plays
// on, his trained skills weakened or not (then the training screen shows
// them).
enum class Ageing { PlaysOn, Weakened, Retired };
Ageing AgePlayer(Rules& r);

}  // namespace quindaro
