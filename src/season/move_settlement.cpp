// The season start carries out an accepted move: the player joins his new
// club (in a new country if need be) with its European competition, or, when
// the new club has just gone down, stays where he can play.

#include "season/move_settlement.h"

#include <algorithm>

#include "career/list_rows.h"
#include "career/season_words.h"
#include "frame/message_box.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "platform/names.h"
#include "season/european_places.h"
#include "season/season_break.h"
#include "season/title_screen.h"
#include "season/transfer_offers.h"
#include "season/world_turnover.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/world.h"

namespace quindaro {

namespace {

// Season-order entry of `club` in the player's league; -1 when it does not
// play there.
int seasonEntry(Game& g, const std::string& club)
{
    const auto& clubs = g.career.leagueTable->seasonOrder.names;
    int found = -1;
    for (int k = 0; k <= g.career.world->lastClubRow; ++k) {
        if (RowAt(clubs, k, "orden de la temporada") == club) found = k;
    }
    return found;
}

// The strength of the player's club into the next-match record.
void takeClubStrength(Game& g)
{
    const int own = RowAt(g.career.leagueTable->seasonOrder.strengths,
                          g.career.world->lastClubRow - g.career.league->clubRow, "fuerzas de la temporada");
    g.career.seasonBreak->ownStrength = RecordStrength::Of(own);
    g.career.nextMatch->ownStrength = RecordStrength::Of(own);
}

void placeAt(Game& g, int entry)
{
    g.career.league->clubRow = static_cast<std::int16_t>(g.career.world->lastClubRow - entry);
    takeClubStrength(g);
}

void enterChampions(SeasonRunsState& runs)
{
    runs.european = EuropeanRun::ChampionsLeague;
    runs.championsPoints = 0;
    runs.championsPointsShown = true;
}

void leaveEurope(SeasonRunsState& runs)
{
    runs.european = EuropeanRun::NotQualified;
    runs.championsPoints = 0;
    runs.championsPointsShown = false;
}

// The European competition of a club the player joins: its table place,
// then its titles, each later rule over the earlier ones.
void settleNewClubPlaces(Game& g, const std::string& club)
{
    const auto& titles = *g.career.titles;
    auto& runs = *g.career.runs;
    runs.european = EuropeanRun::NotQualified;
    if (const EuropeanPlace* place = EuropeanPlaces(g.career.league->country)) {
        for (int k = 0; k <= place->uefaLast; ++k) {
            if (RowAt(g.career.leagueTable->tableClubs, k, "clasificación") != club) continue;
            if (k <= place->championsLast) {
                enterChampions(runs);
            } else {
                runs.european = EuropeanRun::UefaCup;
            }
        }
    }
    if (titles.championsLeague == club) enterChampions(runs);
    if (titles.uefaCup == club) runs.european = EuropeanRun::UefaCup;
    if (titles.cupWinner == club) runs.european = EuropeanRun::UefaCup;
}

// The player plays for `club` from now on.
void joinClub(Game& g, const std::string& club)
{
    g.career.profile->club = club;
    const int entry = seasonEntry(g, club);
    if (entry >= 0) g.career.league->clubRow = static_cast<std::int16_t>(g.career.world->lastClubRow - entry);
    takeClubStrength(g);
    g.career.nextMatch->ownSide = club;
    g.career.score->clubs += club + " * ";
    settleNewClubPlaces(g, club);
}

// The club promoted in place of `club` this season, or of `old` when `club`
// went down in another league; empty when neither went down here.
std::string promotedInPlaceOf(Game& g, const PromotedClubs& promoted, const std::string& club, const std::string& old)
{
    const auto& relegated = g.career.titles->relegated;
    for (const std::string* gone : {&club, &old}) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (relegated[k] == *gone) return promoted[k];
        }
    }
    return {};
}

// The new club has gone down: the move is off. The player stays at his club,
// or, when that went down too, plays for the club promoted in its place.
void callOffMove(Game& g, const PromotedClubs& promoted, const std::string& club)
{
    g.career.seasonBreak->newClub.clear();
    const std::string old = g.career.profile->club;
    const int oldEntry = seasonEntry(g, old);
    if (oldEntry < 0) {
        const std::string successor = promotedInPlaceOf(g, promoted, club, old);
        if (seasonEntry(g, successor) >= 0) {
            joinClub(g, successor);
            ShowMessage(g,
                        "Tanto tu nuevo equipo como el antiguo han descendido a Segunda División. Ahora juegas "
                        "en " + platform::clubNamed(successor) + ", que ha ascendido a Primera División.",
                        "Descenso",  MessagePicture::TwoPlayers);
            return;
        }
    }
    g.career.nextMatch->ownSide = old;
    if (oldEntry >= 0) placeAt(g, oldEntry);
    ShowMessage(g, "Tu nuevo equipo ha descendido a Segunda División: el fichaje se anula y sigues en tu club actual.",
                "Fichaje anulado", MessagePicture::TwoPlayers);
    // He stays: his club's cup titles now count for Europe.
    GrantTitlePlaces(g, old);
    g.career.runs->championsPointsShown = false;
}

}  // namespace

void ApplyAcceptedMove(Game& g)
{
    SeasonBreakState& move = *g.career.seasonBreak;
    if (!move.accepted) {
        move.offerCountry.clear();
        return;
    }
    move.accepted = false;
    MoveToOfferCountry(g);
    const int entry = seasonEntry(g, move.newClub);
    if (entry >= 0) g.career.league->clubRow = static_cast<std::int16_t>(g.career.world->lastClubRow - entry);
}

void ShowPlayerLeagueOutcome(Game& g)
{
    const std::string& country = g.career.league->country;
    const EuropeanPlace* place = EuropeanPlaces(country);
    if (!place) return;
    ShowSeasonTitles(g);
    if (OutsideEurope(country)) leaveEurope(*g.career.runs);
}

void SettlePendingMove(Game& g, const PromotedClubs& promoted)
{
    if (!g.career.seasonBreak->newClub.empty()) {
        const std::string club = g.career.seasonBreak->newClub;
        const auto& relegated = g.career.titles->relegated;
        const bool wentDown = std::ranges::find(relegated, club) != relegated.end();
        // A club that plays in no first division the player could join
        // (gone down abroad, so no league was loaded) is off as well.
        if (wentDown || seasonEntry(g, club) < 0) {
            callOffMove(g, promoted, club);
        } else {
            joinClub(g, club);
        }
    }
    if (OutsideEurope(g.career.league->country)) leaveEurope(*g.career.runs);
}

}  // namespace quindaro
