// The next match of the national tournament, from the line-up to the match
// header.

#include <string>
#include <utility>

#include "game/career.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "match/match_preparation.h"
#include "match/tournament_booking.h"
#include "season/national_tournament.h"
#include "season/tournament_selection.h"
#include "state/counted.h"
#include "state/counter_column.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/tournaments.h"
#include "state/training.h"

namespace quindaro {

LineUpStatus NationalTournamentStatus(double score, int squadLevel)
{
    if (squadLevel < 2) return LineUpStatus::Spectator;
    if (score >= 8) return LineUpStatus::LinedUp;
    if (score >= 3) return LineUpStatus::OnTheBench;
    return LineUpStatus::InTheStand;
}

namespace {

// The match header's competition and ground, by the tournament's name.
std::pair<NextMatchKind, SheetVenue> TournamentMatchHeader(const std::string& tournament)
{
    if (tournament == words::kEuroCup) return {NextMatchKind::EuroCup, SheetVenue::EuroCupStadium};
    if (tournament == words::kCopaAmerica) return {NextMatchKind::CopaAmerica, SheetVenue::CopaAmericaStadium};
    return {NextMatchKind::WorldCup, SheetVenue::WorldCupStadium};
}

}  // namespace

void PrepareNationalTournamentMatch(Career& c)
{
    auto& record = *c.record;
    const double score = TournamentSelectionScore(*c.training, record.nationalCoach);
    // The match screen offers the kick-off, not the next week.
    c.match->nextWeekOffered = false;
    c.match->kickOffOffered = true;
    c.match->periodEnd = 45;
    c.sheet->lineUpAs(NationalTournamentStatus(score, c.nationalTeam->squadLevel));

    // An injury or a suspension keeps him out and counts down.
    CountDownHealth(c, Health::Injured);
    CountDownHealth(c, Health::Suspended);
    // A game counts only when he is still in the team.
    if (c.sheet->lineUp == LineUpStatus::LinedUp) {
        CountOn(record.games[kNationalColumn]);
        CountOn(record.careerGames[kNationalColumn]);
    }

    // The match header, from this match's row.
    TournamentState& tournament = *c.nationalTournament;
    const auto [competition, venue] = TournamentMatchHeader(tournament.name);
    TakeTournamentMatch(c, competition, venue, tournament.nextMatch, tournament.sideStrength,
                        TournamentRow(tournament, NationalTournamentRules(), tournament.nextMatch - 1));
    c.week->kind = MatchKind::NationalTeam;
    ++tournament.nextMatch;
}

}  // namespace quindaro
