// After a qualified season the nation plays its summer tournament: the
// draw of its opponents.

#include "season/national_tournament_setup.h"

#include "game/national_words.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "match/tournament_screen.h"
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
void SetUpTournament(Game& g, const char* name, const ClubRows& pool, const TournamentDrawPots& pots)
{
    TournamentState& kept = *g.career.nationalTournament;
    kept.sideStrength = RecordStrength::Of(g.career.nationalTeam->strength);
    kept.side = g.career.nationalTeam->nation;
    kept.name = name;
    for (auto& row : kept.rows) row.side = kept.side;
    DrawTournamentOpponents(g, pool, pots);
    kept.nextMatch = 1;
    const std::string own[] = {kept.side};
    kept.headline = platform::filledNames(kTournamentAhead, own, platform::NameKind::Country);
    const std::string& player = g.career.profile->name;
    kept.playerLine = player + (g.career.nationalTeam->squadLevel >= 2 ? " está en la convocatoria." : " no está en la convocatoria.");
}

void DrawEuropeanChampionship(Game& g)
{
    SetUpTournament(g, words::kEuroCup, g.career.pools->europeanNations, kContinentalPots);
}

void DrawCopaAmerica(Game& g)
{
    SetUpTournament(g, words::kCopaAmerica, g.career.pools->americanNations, kContinentalPots);
}

void DrawWorldCup(Game& g)
{
    SetUpTournament(g, words::kWorldCup, g.career.pools->worldNations, kWorldCupPots);
}
}  // namespace

bool DrawNationalTournament(Game& g)
{
    // The tournament closes the season just ended, one before the new season's number.
    const auto ended = NationalStageOf(g.career.record->season - 1);
    if (g.career.nationalTeam->qualification == Qualification::Qualified) {
        if (ended == NationalStage::Championship) {
            if (g.career.world->americanNation != 0) {
                DrawCopaAmerica(g);
            } else {
                DrawEuropeanChampionship(g);
            }
            return true;
        }
        if (ended == NationalStage::WorldCup) {
            DrawWorldCup(g);
            return true;
        }
    }
    return false;
}

}  // namespace quindaro
