// The season start in the world tables: every other league swaps its
// relegated and promoted clubs and puts its champion first; the player's
// league takes the promotions and relegations of its season end.

#include "season/world_turnover.h"

#include <algorithm>
#include <utility>

#include "game/career.h"
#include "state/league.h"
#include "state/season_titles.h"
#include "state/world.h"

namespace quindaro {

namespace {

constexpr int kWorldEntries = 30;

bool isEntry(int row) { return row >= 0 && row < kWorldEntries; }

void turnOverOther(LeagueRecord& league, const SeasonTitlesState& titles, std::size_t c)
{
    const std::pair<int, int> exchanges[] = {
        {titles.promotedRow1[c], titles.relegatedRow1[c]},
        {titles.promotedRow2[c], titles.relegatedRow2[c]},
        {titles.promotedRow3[c], titles.relegatedRow3[c]},
    };
    for (const auto& [up, down] : exchanges) {
        // Only the names change places: each takes over the other's strength.
        if (isEntry(up) && isEntry(down)) {
            std::swap(league.teams[static_cast<std::size_t>(up)], league.teams[static_cast<std::size_t>(down)]);
        }
    }
    const int champion = titles.championRow[c];
    if (isEntry(champion)) {
        const auto at = static_cast<std::size_t>(champion);
        std::swap(league.teams[0], league.teams[at]);
        std::swap(league.strengths[0], league.strengths[at]);
    }
}

void turnOverOwn(LeagueRecord& league, const SeasonTitlesState& titles, int last)
{
    last = std::min(last, kWorldEntries - 1);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string down = titles.relegated[k];
        const std::string up = titles.promoted[k];
        bool found = false;
        for (int j = 0; j <= last; ++j) {
            auto& name = league.teams[static_cast<std::size_t>(j)];
            if (name == down) {
                name = up;
                found = true;
            }
        }
        if (!found) continue;
        for (int j = last + 1; j < kWorldEntries; ++j) {
            auto& name = league.teams[static_cast<std::size_t>(j)];
            if (name == up) name = down;
        }
    }
}

}  // namespace

PromotedClubs TurnOverOtherLeagues(Career& career)
{
    const auto& titles = *career.titles;
    const std::string& country = career.league->country;
    for (std::size_t c = 0; c < career.world->leagues.size(); ++c) {
        LeagueRecord& league = career.world->leagues[c];
        if (league.name != country) {
            turnOverOther(league, titles, c);
        } else {
            turnOverOwn(league, titles, career.world->lastClubRow);
        }
    }
    // The move at this season start still needs to know who took whose place.
    PromotedClubs promoted;
    for (std::size_t k = 0; k < 3; ++k) {
        promoted[k] = career.titles->promoted[k];
        career.titles->promoted[k].clear();
    }
    return promoted;
}

}  // namespace quindaro
