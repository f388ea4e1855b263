// Promotion and relegation in the player's league: each relegated club
// hands its place (and its strength) to a club drawn from the top of the
// lower division, and the two swap places in the cup field.

#include "season/club_exchange.h"

#include <algorithm>
#include <string>
#include <vector>

#include "career/list_rows.h"
#include "game/rules.h"
#include "platform/text.h"
#include "season/relegation.h"
#include "state/league.h"
#include "state/season_titles.h"
#include "state/world.h"

namespace quindaro {

namespace {

// A promoted club comes from the eight cup-field entries after the league,
// the range moving one on for each further relegated club.
constexpr int kPromotionSpread = 7;

// The cup-field entry for relegated place m, never one already drawn in
// this season end.
int drawPromoted(platform::Random& random, int last, int m, std::vector<int>& drawn)
{
    int d = 0;
    do {
        random.randomize();
        d = last + 1 + m + static_cast<int>(platform::roundHalfEven(kPromotionSpread * random.next()));
    } while (std::ranges::find(drawn, d) != drawn.end());
    drawn.push_back(d);
    return d;
}

// The relegated club R goes down to the promoted club's entry d of the cup
// field, and the promoted club P takes R's entry among the league's clubs.
// A cup field without R among the league's clubs stays as it is.
void swapInCupField(std::vector<std::string>& cup, int last, int d, const std::string& relegated, const std::string& promoted)
{
    for (int e = 0; e <= last; ++e) {
        if (RowAt(cup, e, "clubes de la copa") != relegated) continue;
        RowAt(cup, d, "clubes de la copa") = relegated;
        RowAt(cup, e, "clubes de la copa") = promoted;
        return;
    }
}

}  // namespace

void ExchangeRelegatedClubs(Rules& r)
{
    auto& title = *r.career.titles;
    title.promoted.fill(kNonePromoted);
    title.relegated.fill(kNoneRelegated);
    const std::optional<int> offset = RelegationSlots(r.career.league->country);
    if (!offset) return;
    auto& clubs = r.career.leagueTable->byStrength.names;
    auto& table = r.career.leagueTable->tableClubs;
    const int last = r.career.world->lastClubRow;
    std::vector<int> drawn;
    for (int i = last - *offset; i <= last; ++i) {
        const int m = i - (last - *offset);
        const std::string relegated = RowAt(table, i, "clasificación");
        title.relegated[static_cast<std::size_t>(m)] = relegated;
        for (int j = 0; j <= last; ++j) {
            if (RowAt(clubs, j, "clubes por fuerza") != relegated) continue;
            const int d = drawPromoted(r.random, last, m, drawn);
            const std::string promoted = RowAt(r.career.league->cupClubs, d, "clubes de la copa");
            RowAt(clubs, j, "clubes por fuerza") = promoted;
            RowAt(table, i, "clasificación") = promoted;
            title.promoted[static_cast<std::size_t>(m)] = promoted;
            swapInCupField(r.career.league->cupClubs, last, d, relegated, promoted);
        }
    }
}

}  // namespace quindaro
