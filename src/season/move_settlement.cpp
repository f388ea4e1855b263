// The season start carries out an accepted move: the player joins his new
// club (in a new country if need be) with its European competition, or, when
// the new club has just gone down, stays where he can play.

#include "season/move_settlement.h"

#include <algorithm>

#include "career/list_rows.h"
#include "career/season_words.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "game/stored_words.h"
#include "platform/names.h"
#include "season/european_places.h"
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
int seasonEntry(Career& career, const std::string& club)
{
    const auto& clubs = career.leagueTable->seasonOrder.names;
    int found = -1;
    for (int k = 0; k <= career.world->lastClubRow; ++k) {
        if (RowAt(clubs, k, "orden de la temporada") == club) found = k;
    }
    return found;
}

// The strength of the player's club into the next-match record.
void takeClubStrength(Career& career)
{
    const int own = RowAt(career.leagueTable->seasonOrder.strengths,
                          career.world->lastClubRow - career.league->clubRow, "fuerzas de la temporada");
    career.seasonBreak->ownStrength = RecordStrength::Of(own);
    career.nextMatch->ownStrength = RecordStrength::Of(own);
}

void placeAt(Career& career, int entry)
{
    career.league->clubRow = static_cast<std::int16_t>(career.world->lastClubRow - entry);
    takeClubStrength(career);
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
void settleNewClubPlaces(Career& career, const std::string& club)
{
    const auto& titles = *career.titles;
    auto& runs = *career.runs;
    runs.european = EuropeanRun::NotQualified;
    if (const EuropeanPlace* place = EuropeanPlaces(career.league->country)) {
        for (int k = 0; k <= place->uefaLast; ++k) {
            if (RowAt(career.leagueTable->tableClubs, k, "clasificación") != club) continue;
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
void joinClub(Career& career, const std::string& club)
{
    career.profile->club = club;
    const int entry = seasonEntry(career, club);
    if (entry >= 0) career.league->clubRow = static_cast<std::int16_t>(career.world->lastClubRow - entry);
    takeClubStrength(career);
    career.nextMatch->ownSide = club;
    career.score->clubs += club + " * ";
    settleNewClubPlaces(career, club);
}

// The club promoted in place of `club` this season, or of `old` when `club`
// went down in another league; empty when neither went down here.
std::string promotedInPlaceOf(Career& career, const PromotedClubs& promoted, const std::string& club, const std::string& old)
{
    const auto& relegated = career.titles->relegated;
    for (const std::string* gone : {&club, &old}) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (relegated[k] == *gone) return promoted[k];
        }
    }
    return {};
}

// The new club has gone down: the move is off. The player stays at his club,
// or, when that went down too, plays for the club promoted in its place.
void callOffMove(Rules& r, const PromotedClubs& promoted, const std::string& club)
{
    r.career.seasonBreak->newClub.clear();
    const std::string old = r.career.profile->club;
    const int oldEntry = seasonEntry(r.career, old);
    if (oldEntry < 0) {
        const std::string successor = promotedInPlaceOf(r.career, promoted, club, old);
        if (seasonEntry(r.career, successor) >= 0) {
            joinClub(r.career, successor);
            r.port.tell("Tanto tu nuevo equipo como el antiguo han descendido a Segunda División. Ahora juegas "
                        "en " + platform::clubNamed(successor) + ", que ha ascendido a Primera División.",
                        "Descenso", MessagePicture::TwoPlayers);
            return;
        }
    }
    r.career.nextMatch->ownSide = old;
    if (oldEntry >= 0) placeAt(r.career, oldEntry);
    r.port.tell("Tu nuevo equipo ha descendido a Segunda División: el fichaje se anula y sigues en tu club actual.",
                "Fichaje anulado", MessagePicture::TwoPlayers);
    // He stays: his club's cup titles now count for Europe.
    GrantTitlePlaces(r.career, old);
    r.career.runs->championsPointsShown = false;
}

}  // namespace

void ApplyAcceptedMove(Rules& r)
{
    SeasonBreakState& move = *r.career.seasonBreak;
    if (!move.accepted) {
        move.offerCountry.clear();
        return;
    }
    move.accepted = false;
    MoveToOfferCountry(r);
    const int entry = seasonEntry(r.career, move.newClub);
    if (entry >= 0) r.career.league->clubRow = static_cast<std::int16_t>(r.career.world->lastClubRow - entry);
}

void SettlePendingMove(Rules& r, const PromotedClubs& promoted)
{
    if (!r.career.seasonBreak->newClub.empty()) {
        const std::string club = r.career.seasonBreak->newClub;
        const auto& relegated = r.career.titles->relegated;
        const bool wentDown = std::ranges::find(relegated, club) != relegated.end();
        // A club that plays in no first division the player could join
        // (gone down abroad, so no league was loaded) is off as well.
        if (wentDown || seasonEntry(r.career, club) < 0) {
            callOffMove(r, promoted, club);
        } else {
            joinClub(r.career, club);
        }
    }
    if (OutsideEurope(r.career.league->country)) leaveEurope(*r.career.runs);
}

}  // namespace quindaro
