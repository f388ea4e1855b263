// Stand-in until the national tournament is built: no tournament follows a
// season; the title screen stays in front.

#include "season/season_turnover.h"

namespace quindaro {

void SetupNationalTournament(Game&) {}

}  // namespace quindaro
