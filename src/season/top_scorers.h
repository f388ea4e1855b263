#pragma once
// The league's top scorers as the break paper names them: every player
// level with the first on goals.

#include <string>

namespace quindaro {

struct CareerRecordState;

// The break paper's sentence on the scorers level with the first of the
// ranked list on goals, in their ranked order, with their goals and its
// stop: at the season's end «El máximo goleador es A, con 28 goles.» or
// «Los máximos goleadores son A, B y C, con 28 goles cada uno.»; at the
// winter break «A lidera la clasificación de goleadores con 14 goles.» or
// «A y B comparten el liderato de la clasificación de goleadores con 14
// goles cada uno.». While nobody has scored, «Aún no ha marcado nadie.»
std::string TopScorersLine(const CareerRecordState& record, bool seasonEnd);

}  // namespace quindaro
