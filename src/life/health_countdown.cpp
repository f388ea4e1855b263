#include "life/health_countdown.h"

#include <cstdint>
#include <string>

#include "game/game.h"
#include "state/match_sheet.h"
#include "state/private_life.h"
#include "state/week_cycle.h"

namespace quindaro {

bool CountDownHealth(Game& g, Health status)
{
    auto& life = *g.career.life;
    if (life.health != status) return false;
    g.career.sheet->lineUp = status == Health::Injured ? LineUpStatus::Injured : LineUpStatus::Suspended;
    g.showMatchSheet();
    g.career.cycle->weeksOut = static_cast<std::int16_t>(g.career.cycle->weeksOut - 1);
    life.weeksOut = static_cast<std::int16_t>(life.weeksOut - 1);
    if (life.weeksOut <= 0) {
        life.health = Health::Fit;
        life.weeksOut = 0;
        g.career.cycle->weeksOut = 0;
    }
    return true;
}

}  // namespace quindaro
