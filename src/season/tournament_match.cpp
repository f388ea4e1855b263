// "Ir al siguiente partido": the next match of the national tournament, from the
// line-up to the match screen.

#include "game/game.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "life/news_page.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "season/national_tournament_screen.h"
#include "season/tournament_selection.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

using platform::numText;

LineUpStatus NationalTournamentStatus(double score, int kader)
{
    if (kader < 2) return LineUpStatus::Spectator;
    if (score >= 8) return LineUpStatus::LinedUp;
    if (score >= 3) return LineUpStatus::OnTheBench;
    return LineUpStatus::InTheStand;
}

void NationalTournamentScreen::PrepareTournamentMatch()
{
    Game& g = g_;
    auto& match = MatchViewOf(g);
    auto& record = g.career.record;
    match.ShowNextWeek(false);
    const double score = TournamentSelectionScore(g, record.nationalCoach);
    g.career.match.periodEnd = 45;
    g.career.sheet.lineUp = NationalTournamentStatus(score, g.career.nationalTeam.squadLevel);
    g.showMatchSheet();

    // An injury or a suspension keeps him out and counts down.
    CountDownHealth(g, Health::Injured);
    CountDownHealth(g, Health::Suspended);
    // A game counts only when he is still in the team.
    if (g.career.sheet.lineUp == LineUpStatus::LinedUp) {
        ++record.games[kNationalColumn];
        ++record.careerGames[kNationalColumn];
    }
    match.ShowKickOff(true);

    // The training before the match costs fitness, in the squad and from
    // fitness 10 up; the skills themselves pay, the screen shows them.
    if (g.career.nationalTeam.squadLevel >= 2 && SkillOf(g_, Skill::Fitness) >= 10) {
        const long long cost = eins[0].value() ? 5 : 2;
        for (Skill s : {Skill::Fitness, Skill::Total}) {
            AddToSkill(g_, s, -cost);
            AddToTrained(g_, s, -cost);
        }
        fit.setCaption(numText(SkillOf(g_, Skill::Fitness)));
        tot.setCaption(numText(SkillOf(g_, Skill::Total)));
    }

    // The match header, from this match's row.
    TournamentState& tournament = kept();
    const bool european = tournament.name == words::kEuroCup;
    TakeTournamentMatch(g, european ? NextMatchKind::EuroCup : NextMatchKind::WorldCup,
                        european ? SheetVenue::EuroCupStadium : SheetVenue::WorldCupStadium, tournament.nextMatch,
                        tournament.sideStrength, row(tournament.nextMatch - 1));

    hide();
    g.newsPage->hide();
    g.career.week.kind = MatchKind::NationalTeam;
    g.matchForm().show();
    ++tournament.nextMatch;
    ShowStanding();
}

}  // namespace quindaro
