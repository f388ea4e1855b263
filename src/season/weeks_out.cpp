/*
 * Serves one week out: sets the line-up status and counts down both copies of the weeks out,
 * clearing both once none remain.
 */
#include "season/weeks_out.h"

#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"

namespace quindaro {

void ServeWeekOut(Game& g, const std::string& status)
{
    auto& match = *g.Form2;
    auto& health = g.Form5->verletzt;
    match.aufg.setCaption(status);
    match.ausf = static_cast<std::int16_t>(match.ausf - 1);
    health[1].setCaption(platform::numText(floorOf(health[1]) - 1));
    // This also catches a count that was already at or below 0.
    if (floorOf(health[1]) <= 0) {
        health[0].setCaption("sano");
        health[1].setCaption("0");
        match.ausf = 0;
    }
}

}  // namespace quindaro
