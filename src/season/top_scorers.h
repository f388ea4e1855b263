#pragma once
// The league's top scorers as the break paper names them: every player
// level with the first on goals.

#include <string>

namespace quindaro {

struct CareerRecordState;

// The break paper's sentence on the scorers level with the first of the
// ranked list on goals, in their ranked order, with their goals. At the
// season's end «El máximo goleador de la temporada ha sido A, con 28
// goles.» or «Los máximos goleadores de la temporada han sido A, B y C,
// con 28 goles cada uno.»; at the winter break «A lidera la clasificación
// de goleadores con 14 goles.» or «A y B comparten el liderato de la
// clasificación de goleadores con 14 goles cada uno.». While nobody has
// scored, «Aún no ha marcado nadie.», and at the season's end «Nadie ha
// marcado en toda la temporada.»
std::string TopScorersLine(const CareerRecordState& record, bool seasonEnd);

}  // namespace quindaro
