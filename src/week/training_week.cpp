// The new training week. The week's training button is opened by the
// week's flags; the training screen starts the week afresh with its points.

#include "game/game.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void PrepareTrainingWeek(Game& g) { g.Form1->ResetWeek(); }

}  // namespace quindaro
