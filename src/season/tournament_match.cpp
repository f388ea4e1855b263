// The next match of the national tournament, from the line-up to the match
// screen.

#include <string>
#include <utility>

#include "game/game.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "life/news_page.h"
#include "match/match_view.h"
#include "season/national_tournament.h"
#include "season/national_tournament_screen.h"
#include "season/tournament_selection.h"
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

void PrepareNationalTournamentMatch(Game& g, bool fullTraining)
{
    auto& match = MatchViewOf(g);
    auto& record = *g.career.record;
    match.ShowNextWeek(false);
    const double score = TournamentSelectionScore(g, record.nationalCoach);
    g.career.match->periodEnd = 45;
    g.career.sheet->lineUpAs(NationalTournamentStatus(score, g.career.nationalTeam->squadLevel));
    g.showMatchSheet();

    // An injury or a suspension keeps him out and counts down.
    CountDownHealth(g, Health::Injured);
    CountDownHealth(g, Health::Suspended);
    g.showMatchSheet();
    // A game counts only when he is still in the team.
    if (g.career.sheet->lineUp == LineUpStatus::LinedUp) {
        ++record.games[kNationalColumn];
        ++record.careerGames[kNationalColumn];
    }
    match.ShowKickOff(true);

    // The training before the match: the skills and their trained values pay.
    ChargeTournamentTraining(g, fullTraining, TrainingCharge::SkillsAndTrained);

    // The match header, from this match's row.
    TournamentState& tournament = *g.career.nationalTournament;
    const auto [competition, venue] = TournamentMatchHeader(tournament.name);
    auto& board = *g.nationalTournamentScreen;
    TakeTournamentMatch(g, competition, venue, tournament.nextMatch, tournament.sideStrength,
                        board.row(tournament.nextMatch - 1));

    board.hide();
    g.newsPage->hide();
    g.career.week->kind = MatchKind::NationalTeam;
    g.matchForm().show();
    ++tournament.nextMatch;
}

}  // namespace quindaro
