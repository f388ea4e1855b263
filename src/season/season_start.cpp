// The season start, the title screen's button: the national team's
// competition, the resets to matchday 0, the season's trophies and the other
// leagues, a pending move, and who sees the season's awards.

#include "season/season_start.h"

#include <string>

#include "career/list_rows.h"
#include "career/season_words.h"
#include "game/rules.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "season/move_settlement.h"
#include "season/national_cycle.h"
#include "season/season_trophies.h"
#include "season/world_turnover.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"

namespace quindaro {

// A season text that SeasonNumbered cannot turn into a number gives no national competition;
// otherwise the numbered overload decides.
std::optional<NationalCompetition> NationalCompetitionCycle(std::string_view season, bool americanNation)
{
    const auto number = SeasonNumbered(season);
    return number ? NationalCompetitionCycle(*number, americanNation) : std::nullopt;
}

std::optional<NationalCompetition> NationalCompetitionCycle(int season, bool americanNation)
{
    // Seasons for which NationalStageOf finds no stage leave the national team's competition
    // unchanged, since ApplySeasonCompetition returns early on nullopt.
    const auto stage = NationalStageOf(season);
    if (!stage) return std::nullopt;
    switch (*stage) {
    case NationalStage::Championship:
        // Only the championship and continental-qualification stages depend on the nation's
        // continent: American nations get the Copa América side, all others the European one.
        return americanNation ? NationalCompetition::CopaAmerica : NationalCompetition::EuroCup;
    case NationalStage::WorldCupQualification: return NationalCompetition::WorldCupQualifying;
    case NationalStage::WorldCup: return NationalCompetition::WorldCup;
    case NationalStage::ContinentalQualification:
        return americanNation ? NationalCompetition::CopaAmericaQualifying : NationalCompetition::EuroQualifying;
    }
    // Reached only if the stage holds a value outside the four listed cases.
    return std::nullopt;
}

void ApplySeasonCompetition(Career& career)
{
    const auto competition = NationalCompetitionCycle(career.record->season, career.world->americanNation != 0);
    if (!competition) return;
    auto& national = *career.nationalTeam;
    national.competition = *competition;
    // A qualification competition starts the season with its outcome pending; for a tournament
    // proper the qualification field is left as the last season set it.
    if (IsQualification(*competition)) national.qualification = Qualification::Pending;
}

void ResetSeasonStart(Career& career)
{
    auto& life = *career.life;
    SeasonBreakState& offer = *career.seasonBreak;
    life.yellowCards = 0;
    offer.salaryStep = false;
    life.health = Health::Fit;
    life.weeksOut = 0;
    // The club's row in the season's strength order counts back from lastClubRow: with lastClubRow
    // 19 and clubRow 4 it reads entry 15, and that strength goes both to the break state and to
    // the next match.
    const int own = RowAt(career.leagueTable->seasonOrder.strengths,
                          career.world->lastClubRow - career.league->clubRow, "fuerzas de la temporada");
    offer.ownStrength = RecordStrength::Of(own);
    career.nextMatch->ownStrength = RecordStrength::Of(own);
    career.week->matchday = 0;
    career.cups->nextEuropeanMatchday = 0;
    career.cups->seasonStart = CupsState::Start::NextWeek;
    career.runs->championsPoints = 0;
    offer.hasOffer = false;
    offer.offerClub.clear();
    offer.offerStrength.reset();
    auto& runs = *career.runs;
    // Seven European rival slots (0 to 6) and six cup rival slots (0 to 5) are emptied.
    for (int k = 0; k <= 6; ++k) runs.europeanRivals[static_cast<std::size_t>(k)] = words::kNoValue;
    for (int k = 0; k <= 5; ++k) runs.cupRivals[static_cast<std::size_t>(k)] = words::kNoValue;
}

void FinishSeasonStart(Career& career)
{
    auto& titles = *career.titles;
    // This must follow CountSeasonTitles, which reads newClub to skip the title places while a
    // move is pending; it also follows the move's settlement.
    career.seasonBreak->newClub.clear();
    titles.careerEnded = false;
    // Emptied so that the next season end's EuropeanWinner finds no carried-over winner and draws
    // one afresh.
    titles.championsLeague.clear();
    titles.uefaCup.clear();
}

SeasonStart StartNewSeason(Rules& r)
{
    // One season start per season end: the next season end enables it.
    auto& titles = *r.career.titles;
    titles.startOpen = false;
    SeasonStart start;
    // Read before FinishSeasonStart resets careerEnded.
    start.careerEnded = titles.careerEnded;
    ApplySeasonCompetition(r.career);
    ResetSeasonStart(r.career);
    titles.tournamentShown = false;
    CountSeasonTitles(r.career);
    // The clubs promoted in the other leagues feed the pending move's settlement.
    const PromotedClubs promoted = TurnOverOtherLeagues(r.career);
    ApplyAcceptedMove(r);
    SettlePendingMove(r, promoted);
    FinishSeasonStart(r.career);
    // The player of the year sees his award, unless his career has ended;
    // the cup's winner is shown there and cleared for the new season.
    start.awardToPlayer = !start.careerEnded && titles.playerOfTheYear == r.career.profile->name;
    start.playerOfTheYear = titles.playerOfTheYear;
    start.champion = titles.champion;
    start.cupWinner = titles.cupWinner;
    // Copied out first, then cleared, so that the next season end's CupWinner decides the winner
    // anew.
    titles.cupWinner.clear();
    // The score page comes up next, with the score of the season's titles.
    RecomputeCareerScore(*r.career.score);
    return start;
}

SeasonStart BeginNewSeason(Rules& r)
{
    SeasonStart start = StartNewSeason(r);
    // When the award is the player's, the best-of table is not read here.
    if (!start.awardToPlayer) ReadBestOfForThePage(r);
    return start;
}

}  // namespace quindaro
