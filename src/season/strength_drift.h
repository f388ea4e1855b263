#pragma once
// The clubs' strengths drift at the season end.

namespace quindaro {

struct Rules;

void DriftClubStrengths(Rules& r);

}  // namespace quindaro
