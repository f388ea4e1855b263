// After a qualified season the nation plays its summer tournament: the
// draw of its opponents.

#include "season/national_tournament_setup.h"

#include "game/career.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "match/tournament_booking.h"
#include "platform/names.h"
#include "platform/text.h"
#include "season/national_cycle.h"
#include "season/tournament_draw.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/tournaments.h"
#include "state/world.h"

namespace quindaro {

namespace {
// The tournament before its first match, its opponents drawn.
void SetUpTournament(Career& c, platform::Random& random, const char* name, const ClubRows& pool,
                     const TournamentDrawPots& pots)
{
    // Writes into the career's kept tournament, which must already exist; the side's strength is
    // stored from the national team's current one.
    TournamentState& kept = *c.nationalTournament;
    kept.sideStrength = RecordStrength::Of(c.nationalTeam->strength);
    kept.side = c.nationalTeam->nation;
    kept.name = name;
    // Every row's own side is the nation before the draw fills in the opponents.
    for (auto& row : kept.rows) row.side = kept.side;
    DrawTournamentOpponents(kept, random, pool, pots);
    kept.nextMatch = 1;
    const std::string own[] = {kept.side};
    kept.headline = platform::filledNames(kTournamentAhead, own, platform::NameKind::Country);
    const std::string& player = c.profile->name;
    // A squad level of 2 or more means the player is in the squad.
    kept.playerLine = player + (c.nationalTeam->squadLevel >= 2 ? " está en la convocatoria." : " no está en la convocatoria.");
}
}  // namespace

bool DrawNationalTournament(Career& c, platform::Random& random)
{
    // The tournament closes the season just ended, one before the new season's number.
    const auto ended = NationalStageOf(c.record->season - 1);
    // Without qualification no draw happens. Otherwise the stage of the ended season decides:
    // record season 7 gives 6, and (6 - 2) % 4 = 0 is a championship; season 5 gives 4, and (4 -
    // 2) % 4 = 2 is the World Cup; seasons 1 and 2 give no stage.
    if (c.nationalTeam->qualification != Qualification::Qualified) return false;
    if (ended == NationalStage::Championship) {
        // Any nonzero americanNation draws from the American nations; every other nation draws
        // from the European ones.
        if (c.world->americanNation != 0) {
            SetUpTournament(c, random, words::kCopaAmerica, c.pools->americanNations, kContinentalPots);
        } else {
            SetUpTournament(c, random, words::kEuroCup, c.pools->europeanNations, kContinentalPots);
        }
        return true;
    }
    if (ended == NationalStage::WorldCup) {
        SetUpTournament(c, random, words::kWorldCup, c.pools->worldNations, kWorldCupPots);
        return true;
    }
    // The two qualification stages and any season outside the cycle bring no tournament.
    return false;
}

}  // namespace quindaro
