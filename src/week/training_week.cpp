// The new training week. The week's training button is opened by the
// week's flags; its points come with the training week.

#include "week/weekly_cycle.h"

namespace quindaro {

void PrepareTrainingWeek(Game& /*g*/) {}

}  // namespace quindaro
