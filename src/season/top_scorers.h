#pragma once
// The league's top scorers as the break paper names them: every player
// level with the first on goals.

#include <string>

namespace quindaro {

struct CareerRecordState;

// The break paper's sentence on the scorers level with the first of the
// ranked list on goals (the first alone while nobody has scored), in their
// ranked order, with its stop: at the season's end
// «El máximo goleador es A.» or «Los máximos goleadores son A, B y C, con
// 28 goles.»; at the winter break «A lidera la clasificación de
// goleadores.» or «A y B comparten el liderato de la clasificación de
// goleadores, con 14 goles.»
std::string TopScorersLine(const CareerRecordState& record, bool seasonEnd);

}  // namespace quindaro
