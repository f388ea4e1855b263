// A club on a relegated place takes the player's career down with it,
// unless he has signed for another club in this break.

#include "season/relegation.h"

#include "career/list_rows.h"
#include "game/rules.h"
#include "season/career_end.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/world.h"

namespace quindaro {

std::optional<int> RelegationSlots(std::string_view country)
{
    for (const auto& row : kRelegationSlots) {
        if (row.country == country) return row.offset;
    }
    return std::nullopt;
}

bool CheckRelegationEnd(Rules& r)
{
    const std::optional<int> offset = RelegationSlots(r.career.league->country);
    if (!offset || r.career.seasonBreak->accepted) return false;
    const int last = r.career.world->lastClubRow;
    const std::string& club = r.career.profile->club;
    const auto& table = r.career.leagueTable->tableClubs;
    for (int i = last - *offset; i <= last; ++i) {
        if (RowAt(table, i, "clasificación") != club) continue;
        ClearSeasonGoalsAndGames(r.career);
        MarkCareerEnd(r.career, kRelegationEndMessage);
        FinishAfterCareerEnd(r);
        return true;
    }
    return false;
}

}  // namespace quindaro
