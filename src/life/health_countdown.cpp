/*
 * Counts one match off an injury or a suspension: when the player's health is the given status,
 * the sheet marks why he misses out, both weeks-out counts drop by one, and at zero or below he is
 * fit again.
 */
#include "life/health_countdown.h"

#include <cstdint>
#include <string>

#include "game/career.h"
#include "state/match_sheet.h"
#include "state/private_life.h"
#include "state/week_cycle.h"

namespace quindaro {

bool CountDownHealth(Career& c, Health status)
{
    auto& life = *c.life;
    if (life.health != status) return false;
    c.sheet->lineUp = status == Health::Injured ? LineUpStatus::Injured : LineUpStatus::Suspended;
    c.cycle->weeksOut = static_cast<std::int16_t>(c.cycle->weeksOut - 1);
    life.weeksOut = static_cast<std::int16_t>(life.weeksOut - 1);
    if (life.weeksOut <= 0) {
        life.health = Health::Fit;
        life.weeksOut = 0;
        c.cycle->weeksOut = 0;
    }
    return true;
}

}  // namespace quindaro
