// The international club cup's matches: each one's preparation, and the
// cup's close once the own club is out or has won the final.

#include <string_view>

#include "career/season_words.h"
#include "game/career.h"
#include "life/health_countdown.h"
#include "match/match_preparation.h"
#include "match/tournament_booking.h"
#include "season/inter_cup_setup.h"
#include "season/tournament_selection.h"
#include "state/counted.h"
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
#include "state/training.h"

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

void PrepareInterCupMatch(Career& c)
{
    // The match screen offers the kick-off, not the next week.
    c.match->nextWeekOffered = false;
    c.match->kickOffOffered = true;
    // the player's place from the club coach's opinion
    const double score = TournamentSelectionScore(*c.training, c.record->coach);
    c.sheet->lineUpAs(score < 1    ? LineUpStatus::InTheStand
                      : score >= 5 ? LineUpStatus::LinedUp
                                   : LineUpStatus::OnTheBench);
    CountDownHealth(c, Health::Injured);
    CountDownHealth(c, Health::Suspended);
    // A game counts when the player is still in the team after his injury
    // or suspension.
    if (c.sheet->lineUp == LineUpStatus::LinedUp) {
        auto& record = *c.record;
        CountOn(record.games[kEuropeColumn]);
        CountOn(record.careerGames[kEuropeColumn]);
    }
    c.match->periodEnd = 45;

    TournamentState& cup = *c.interCup;
    TakeTournamentMatch(c, NextMatchKind::InterCup, SheetVenue::ClubCupStadium, cup.nextMatch, cup.sideStrength,
                        TournamentRow(cup, InterCupRules(), cup.nextMatch - 1));
    c.week->kind = MatchKind::ClubCup;
    ++cup.nextMatch;
}

void CloseInterCup(Career& c)
{
    TournamentState& cup = *c.interCup;
    const int last = InterCupRules().finalRow();
    // The final reached and not lost; a final not played counts as level.
    const TournamentState::Score finalScore = TournamentRow(cup, InterCupRules(), last).score.value_or(TournamentState::Score{});
    if (cup.rowsShown > last && finalScore.own >= finalScore.opponent) {
        for (const auto& place : kCupWinnerPlaces) {
            if (c.league->country == place.country) c.runs->european = place.run;
        }
    }

    c.nextMatch->ownSide = c.profile->club;
    c.match->nextWeekOffered = true;
    c.week->matchday = 0;
    c.cups->seasonStart = CupsState::Start::AfterClubCup;

    // Until the first week is drawn the sheet holds no match: the cup's
    // last opponent and its number are not the league's.
    MatchSheetState& sheet = *c.sheet;
    sheet.competition = NextMatchKind::League;
    sheet.round = 0;
    sheet.opponent = words::kNoValue;
    sheet.clearScore();
    c.nextMatch->ownStrength = cup.sideStrength;
    // The next tournament starts with the own side in it.
    c.nationalTeam->goesOn = 1;

    // The next season's cup starts afresh.
    cup = TournamentState{};
    ChooseSeasonStart(c);
}

}  // namespace quindaro
