#include "life/health_countdown.h"

#include <cstdint>
#include <string>

#include "game/game.h"
#include "game/stored_words.h"
#include "life/private_life_screen.h"
#include "match/match_screen.h"
#include "platform/text.h"

namespace quindaro {

using platform::numText;
using platform::val;

bool CountDownHealth(Game& g, std::string_view status)
{
    auto& life = *g.Form5;
    auto& match = *g.Form2;
    if (life.verletzt[0].caption() != status) return false;
    match.aufg.setCaption(std::string(status));
    g.career.cycle.weeksOut = static_cast<std::int16_t>(g.career.cycle.weeksOut - 1);
    life.verletzt[1].setCaption(numText(val(life.verletzt[1].caption()) - 1));
    if (val(life.verletzt[1].caption()) <= 0) {
        life.verletzt[0].setCaption(words::kFit);
        life.verletzt[1].setCaption("0");
        g.career.cycle.weeksOut = 0;
    }
    return true;
}

}  // namespace quindaro
