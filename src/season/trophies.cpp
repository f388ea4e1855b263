// The score page's trophies: each title adds one to its count and its
// points to the career score.

#include "platform/text.h"
#include "season/season_turnover.h"

namespace quindaro {

void BookTrophy(platform::ControlArray<platform::Label>& pair, int points)
{
    auto bump = [](platform::Label& l, long long by) {
        l.setCaption(platform::numText(platform::floorInt(platform::val(l.caption())) + by));
    };
    bump(pair[1], 1);
    bump(pair[0], points);
}

}  // namespace quindaro
