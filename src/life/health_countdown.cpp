#include "life/health_countdown.h"

#include <cstdint>
#include <string>

#include "game/rules.h"
#include "state/match_sheet.h"
#include "state/private_life.h"
#include "state/week_cycle.h"

namespace quindaro {

bool CountDownHealth(Rules& r, Health status)
{
    auto& life = *r.career.life;
    if (life.health != status) return false;
    r.career.sheet->lineUp = status == Health::Injured ? LineUpStatus::Injured : LineUpStatus::Suspended;
    r.career.cycle->weeksOut = static_cast<std::int16_t>(r.career.cycle->weeksOut - 1);
    life.weeksOut = static_cast<std::int16_t>(life.weeksOut - 1);
    if (life.weeksOut <= 0) {
        life.health = Health::Fit;
        life.weeksOut = 0;
        r.career.cycle->weeksOut = 0;
    }
    return true;
}

}  // namespace quindaro
