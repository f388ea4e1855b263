// Every club of the player's league gains or loses up to two points of
// strength, and next season's order is rebuilt: weakest club first.

#include "career/season_screen.h"
#include "game/game.h"
#include "platform/text.h"
#include "season/season_turnover.h"

namespace quindaro {

namespace {
// The rounded draw 0..4 gives +2..-2: the extremes half as likely.
constexpr int kDriftSteps = 4;
constexpr int kGreatestGain = 2;
}  // namespace

void DriftClubStrengths(Game& g)
{
    auto& store = *g.Form3;
    const int last = g.ver.lastTeamIndex;
    for (int i = 0; i <= last; ++i) {
        g.random().randomize();
        const auto v = platform::roundHalfEven(kDriftSteps * g.random().next());
        const long long strength = platform::floorInt(platform::val(store.List2.list(i)));
        store.List2.setList(i, platform::numText(strength + kGreatestGain - v));
    }
    // The strength order stands as the season screen last sorted it.
    for (int k = 0; k <= last; ++k) store.List3.setList(last - k, store.List1.list(k));
    for (int k = 0; k <= last; ++k) store.List4.setList(last - k, store.List2.list(k));
    const std::string& club = g.career.profile.club;
    for (int m = 0; m <= last; ++m) {
        if (store.List3.list(m) == club) g.career.league.clubRow = static_cast<std::int16_t>(last - m);
    }
}

}  // namespace quindaro
