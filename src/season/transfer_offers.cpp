// Transfer offers on the break screen: a flag moves the offer to a club of
// that country, "Cambiar" accepts it (with its salary step), and at the
// season start the move takes the player to his new league.

#include <algorithm>
#include <array>

#include "career/list_rows.h"
#include "career/league.h"
#include "career/league_files.h"
#include "game/game.h"
#include "life/money.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/break_texts.h"
#include "season/season_break.h"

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

void SeasonBreakScreen::Image1_Click(int index)
{
    if (index < 0 || index >= kLeagueCountryCount) return;
    const auto k = static_cast<std::size_t>(index);
    SeasonBreakState& offer = g_.career.seasonBreak;
    offer.offerCountry = std::string(kLeagueCountries[k].text);
    offer.offerTierOffset =
        OfferTierOffsets[k][static_cast<std::size_t>(std::clamp<int>(g_.career.cycle.offerRow, 0, 10))];
    if (g_.career.cycle.offerRow == 0) g_.career.cycle.offerRow = 1;
    const int row = g_.career.cycle.offerRow - offer.offerTierOffset;
    if (g_.career.league.country == offer.offerCountry) {
        const ClubRows& clubs = g_.career.leagueTable.byStrength;
        const int home = HomeOfferRow(clubs.names, row, g_.session.lastTeamIndex, g_.career.profile.club);
        if (home < 0) {
            // Nobody else at home: no offer to show or to accept.
            offer.hasOffer = false;
            offer.offerClub.clear();
            offer.offerStrength.clear();
            ShowTransferOffer();
            wechsel.hide();
            return;
        }
        offer.offerClub = RowAt(clubs.names, home, "clubes por fuerza");
        offer.offerStrength = RowAt(clubs.strengths, home, "fuerzas de los clubes");
    } else {
        const LeagueRecord& league = g_.session.worldLeagues[k];
        if (row < 0 || row >= static_cast<int>(league.teams.size())) {
            throw platform::GameError("Oferta fuera de la lista de " + offer.offerCountry + ": fila " +
                                      std::to_string(row));
        }
        offer.offerClub = league.teams[static_cast<std::size_t>(row)];
        offer.offerStrength = platform::numText(league.strengths[static_cast<std::size_t>(row)]);
    }
    offer.hasOffer = true;
    ShowTransferOffer();
    wechsel.show();  // back after a flag that found nobody
}

void SeasonBreakScreen::wechsel_Click()
{
    for (int i = 0; i < 10; ++i) Image1[i].hide();
    we[2].hide();
    we[3].hide();
    wechsel.hide();
    SeasonBreakState& offer = g_.career.seasonBreak;
    offer.accepted = true;
    const int level = g_.career.cycle.salaryLevel + 1;  // a step from level 9 at most
    const auto& salaries = kSalaryByLevel;
    if (offer.salaryStep && level >= 0 && level < static_cast<int>(salaries.size())) {
        g_.career.cycle.salaryLevel = static_cast<std::int16_t>(level);
        const long long s = platform::floorInt(salaries[static_cast<std::size_t>(level)]);
        SetSalary(g_, s, s);
        gehalt.setCaption(platform::amountText(10 * s));
    }
    offer.salaryStep = false;
    offer.newClub = offer.offerClub;
}

void SeasonBreakScreen::wechsela()
{
    g_.career.record.fans = 1;
    g_.career.record.coach = 2;
    SeasonBreakState& offer = g_.career.seasonBreak;
    const int c = LeagueCountryIndex(offer.offerCountry);
    // A club that has just gone down abroad loads no league: the season
    // start calls the move off.
    if (c >= 0 && offer.offerCountry != g_.career.league.country &&
        inFirstDivision(g_.session.worldLeagues[static_cast<std::size_t>(c)], offer.newClub)) {
        ReloadLeague(g_, offer.offerCountry);
        g_.career.league.country = offer.offerCountry;
    }
    offer.offerCountry.clear();
}

}  // namespace quindaro
