// Every club of the player's league gains or loses up to two points of
// strength, and next season's order is rebuilt: weakest club first.

#include "season/strength_drift.h"

#include "career/list_rows.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/world.h"

namespace quindaro {

namespace {
// The rounded draw 0..4 gives +2..-2: the extremes half as likely.
constexpr int kDriftSteps = 4;
constexpr int kGreatestGain = 2;
}  // namespace

void DriftClubStrengths(Rules& r)
{
    ClubRows& byStrength = r.career.leagueTable->byStrength;
    ClubRows& season = r.career.leagueTable->seasonOrder;
    const int last = r.career.world->lastClubRow;
    for (int i = 0; i <= last; ++i) {
        r.random.randomize();
        const auto v = platform::roundHalfEven(kDriftSteps * r.random.next());
        int& strength = RowAt(byStrength.strengths, i, "fuerzas de los clubes");
        strength += kGreatestGain - static_cast<int>(v);
    }
    // The strength order stands as it was last sorted for the season's page.
    for (int k = 0; k <= last; ++k) {
        RowAt(season.names, last - k, "orden de la temporada") = RowAt(byStrength.names, k, "clubes por fuerza");
    }
    for (int k = 0; k <= last; ++k) {
        RowAt(season.strengths, last - k, "fuerzas de la temporada") =
            RowAt(byStrength.strengths, k, "fuerzas de los clubes");
    }
    const std::string& club = r.career.profile->club;
    for (int m = 0; m <= last; ++m) {
        if (season.names[static_cast<std::size_t>(m)] == club) {
            r.career.league->clubRow = static_cast<std::int16_t>(last - m);
        }
    }
}

}  // namespace quindaro
