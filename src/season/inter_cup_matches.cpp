// The international club cup's matches: each one's preparation, and the
// cup's close once the own club is out or has won the final.

#include <string_view>

#include "career/season_words.h"
#include "game/game.h"
#include "life/health_countdown.h"
#include "life/news.h"
#include "life/news_page.h"
#include "match/match_preparation.h"
#include "match/match_view.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "season/tournament_selection.h"
#include "state/counter_column.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/tournaments.h"

namespace quindaro {

namespace {

// The club's European place after a won final, by its league's country.
struct CupWinnerPlace {
    std::string_view country;
    EuropeanRun run;
};
constexpr CupWinnerPlace kCupWinnerPlaces[] = {
    {"Alemania", EuropeanRun::UefaCup}, {"Inglaterra", EuropeanRun::UefaCup}, {"Francia", EuropeanRun::UefaCup},
    {"España", EuropeanRun::UefaCup},   {"Italia", EuropeanRun::UefaCup},     {"Holanda", EuropeanRun::UefaCup},
    {"Austria", EuropeanRun::UefaCup},  {"Suiza", EuropeanRun::UefaCup},      {"USA", EuropeanRun::NotQualified},
    {"Argentina", EuropeanRun::NotQualified},
};

}  // namespace

void PrepareInterCupMatch(Game& g, bool fullTraining)
{
    auto& match = MatchViewOf(g);
    match.ShowNextWeek(false);

    // the player's place from the club coach's opinion
    const double score = TournamentSelectionScore(g, g.career.record->coach);
    g.career.sheet->lineUpAs(score < 1    ? LineUpStatus::InTheStand
                             : score >= 5 ? LineUpStatus::LinedUp
                                          : LineUpStatus::OnTheBench);
    const LineUpStatus& lineUp = g.career.sheet->lineUp;
    g.showMatchSheet();
    CountDownHealth(g, Health::Injured);
    CountDownHealth(g, Health::Suspended);
    g.showMatchSheet();
    // A game counts when the player is still in the team after his injury
    // or suspension.
    if (lineUp == LineUpStatus::LinedUp) {
        auto& record = *g.career.record;
        ++record.games[kEuropeColumn];
        ++record.careerGames[kEuropeColumn];
    }

    match.ShowKickOff(true);
    g.career.match->periodEnd = 45;

    ChargeTournamentTraining(g, fullTraining, TrainingCharge::SkillsOnly);

    TournamentState& cup = *g.career.interCup;
    auto& board = *g.interCupScreen;
    TakeTournamentMatch(g, NextMatchKind::InterCup, SheetVenue::ClubCupStadium, cup.nextMatch, cup.sideStrength,
                        board.row(cup.nextMatch - 1));
    g.career.week->kind = MatchKind::ClubCup;
    g.matchForm().show();
    ++cup.nextMatch;
}

void CloseInterCup(Game& g)
{
    auto& match = MatchViewOf(g);
    TournamentState& cup = *g.career.interCup;
    auto& board = *g.interCupScreen;
    const int last = board.finalRow();
    // The final reached and not lost; a final not played counts as level.
    const TournamentState::Score finalScore = board.row(last).score.value_or(TournamentState::Score{});
    if (cup.rowsShown > last && finalScore.own >= finalScore.opponent) {
        for (const auto& place : kCupWinnerPlaces) {
            if (g.career.league->country == place.country) g.career.runs->european = place.run;
        }
    }

    StartSeasonNews(g);

    g.career.nextMatch->ownSide = g.career.profile->club;
    match.ShowNextWeek(true);
    g.career.week->matchday = 0;
    g.career.cups->seasonStart = CupsState::Start::AfterClubCup;
    match.ShowSeasonStart();

    // Until the first week is drawn the sheet holds no match: the cup's
    // last opponent and its number are not the league's.
    MatchSheetState& sheet = *g.career.sheet;
    sheet.competition = NextMatchKind::League;
    sheet.round = 0;
    sheet.opponent = words::kNoValue;
    sheet.clearScore();
    match.ShowSheet();
    g.career.nextMatch->ownStrength = cup.sideStrength;
    // The next tournament starts with the own side in it.
    g.career.nationalTeam->goesOn = 1;

    // The next season's cup starts afresh.
    cup = TournamentState{};
    ChooseSeasonStart(g.career);
}

}  // namespace quindaro
