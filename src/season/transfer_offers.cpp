// Transfer offers at a break: a country chosen moves the offer to one of
// its clubs, the player accepts it (with its salary step), and at the season
// start the move takes him to his new league.

#include <algorithm>
#include <array>
#include <optional>

#include "career/list_rows.h"
#include "career/league.h"
#include "career/league_files.h"
#include "game/rules.h"
#include "life/money.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/break_news.h"
#include "season/transfer_offers.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"

namespace quindaro {

namespace {

// The offset taken off the offer row on a flag click, by flag and by the
// offer row at the click (10 and more share the last column).
constexpr std::array<std::array<int, 11>, kLeagueCountryCount> OfferTierOffsets{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // Alemania
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // Inglaterra
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // Francia
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // España
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // Italia
    {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6},   // Holanda
    {0, 1, 2, 3, 4, 4, 4, 4, 7, 5, 9},   // Austria
    {0, 1, 2, 3, 4, 4, 4, 4, 7, 5, 9},   // Suiza
    {0, 1, 2, 3, 4, 4, 4, 4, 6, 3, 10},  // USA
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // Argentina
}};

// Whether `club` plays in the first division of the country's world table.
bool inFirstDivision(const LeagueRecord& league, const std::string& club)
{
    const auto end = league.teams.begin() + std::clamp<int>(league.lastTeamIndex + 1, 0, 30);
    return std::find(league.teams.begin(), end, club) != end;
}

// The own league's row for an offer from home: never the player's own club.
// That row gives way to the next club in the strength order, wrapping round
// the league; -1 when the league holds no other club.
int HomeOfferRow(const std::vector<std::string>& clubs, int row, int lastTeamIndex, const std::string& ownClub)
{
    const int count = std::min(lastTeamIndex + 1, static_cast<int>(clubs.size()));
    if (row < 0 || row >= count || clubs[static_cast<std::size_t>(row)] != ownClub) return row;
    for (int step = 1; step < count; ++step) {
        const int next = (row + step) % count;
        if (clubs[static_cast<std::size_t>(next)] != ownClub) return next;
    }
    return -1;
}

}  // namespace

bool ChooseOfferCountry(Career& career, int country)
{
    const auto k = static_cast<std::size_t>(country);
    SeasonBreakState& offer = *career.seasonBreak;
    auto& offerRow = career.cycle->offerRow;
    offer.offerCountry = std::string(kLeagueCountries[k].text);
    offer.offerTierOffset = OfferTierOffsets[k][static_cast<std::size_t>(std::clamp<int>(offerRow, 0, 10))];
    if (offerRow == 0) offerRow = 1;
    const int row = offerRow - offer.offerTierOffset;
    if (career.league->country == offer.offerCountry) {
        const ClubRows& clubs = career.leagueTable->byStrength;
        const int home = HomeOfferRow(clubs.names, row, career.world->lastClubRow, career.profile->club);
        if (home < 0) {
            // Nobody else at home: no offer to show or to accept.
            offer.hasOffer = false;
            offer.offerClub.clear();
            offer.offerStrength.reset();
            return false;
        }
        offer.offerClub = RowAt(clubs.names, home, "clubes por fuerza");
        offer.offerStrength = RowAt(clubs.strengths, home, "fuerzas de los clubes");
    } else {
        const LeagueRecord& league = career.world->leagues[k];
        if (row < 0 || row >= static_cast<int>(league.teams.size())) {
            throw platform::GameError("Oferta fuera de la lista de " + ShownCountryName(offer.offerCountry) + ": fila " +
                                      std::to_string(row));
        }
        offer.offerClub = league.teams[static_cast<std::size_t>(row)];
        offer.offerStrength = league.strengths[static_cast<std::size_t>(row)];
    }
    offer.hasOffer = true;
    return true;
}

std::optional<long long> AcceptTransferOffer(Career& c)
{
    SeasonBreakState& offer = *c.seasonBreak;
    offer.accepted = true;
    std::optional<long long> salary;
    const int level = c.cycle->salaryLevel + 1;  // a step from level 9 at most
    const auto& salaries = kSalaryByLevel;
    if (offer.salaryStep && level >= 1 && level < static_cast<int>(salaries.size())) {
        c.cycle->salaryLevel = static_cast<std::int16_t>(level);
        salary = platform::floorInt(salaries[static_cast<std::size_t>(level)]);
        // The break has been paid at the old level's salary: the raise pays
        // the rest of it at the new one.
        const long long paid = platform::floorInt(salaries[static_cast<std::size_t>(level - 1)]);
        SetSalary(c, *salary, kBreakPayWeeks * (*salary - paid));
    }
    offer.salaryStep = false;
    offer.newClub = offer.offerClub;
    return salary;
}

void MoveToOfferCountry(Rules& r)
{
    r.career.record->fans = 1;
    r.career.record->coach = 2;
    SeasonBreakState& offer = *r.career.seasonBreak;
    const int c = LeagueCountryIndex(offer.offerCountry);
    // A club that has just gone down abroad loads no league: the season
    // start calls the move off.
    if (c >= 0 && offer.offerCountry != r.career.league->country &&
        inFirstDivision(r.career.world->leagues[static_cast<std::size_t>(c)], offer.newClub)) {
        ReloadLeague(r, offer.offerCountry);
        r.career.league->country = offer.offerCountry;
    }
    offer.offerCountry.clear();
}

}  // namespace quindaro
