// Full time: the final whistle, then the end of the match by its kind:
// league, international club cup, national team (tournament, friendly,
// qualifier), European tie and national cup.

#include "career/season_words.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/national_words.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "match/tournament_booking.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

void MatchScreen::FullTimeStep()
{
    if (Image8.widthTwips() != bar::kFullTime) return;
    RequestSound(g_, 10);
    switch (g_.career.week.kind) {
    case MatchKind::League:
        // The final score stays on the screen; the next-week button
        // evaluates the match.
        ShowEndOfMatch();
        break;
    case MatchKind::ClubCup: ClubCupFullTime(); break;
    case MatchKind::NationalTeam: NationalTeamFullTime(); break;
    case MatchKind::EuropeanCup: EuropeanFullTime(); break;
    case MatchKind::Cup: NationalCupFullTime(); break;
    }
}

void MatchScreen::StartExtraTime(bool hideMatchScreen, int barTwips)
{
    if (hideMatchScreen) hide();
    ShowBetweenPeriods(MatchSheetState::Break::ExtraTime);
    g_.career.match.periodEnd = 30;
    Image8.setWidthTwips(barTwips);
    g_.career.match.nextMinute = 1;
}

// The club cup: results count only while a cup runs.
void MatchScreen::ClubCupFullTime()
{
    const bool cupRunning = !g_.career.interCup.name.empty();
    if (!BookTournamentMatch(g_, g_.interCup(), InterCupRules(), MatchEnd::FullTime, cupRunning)) {
        StartExtraTime(false, bar::kFreshMatch);
    }
}

// A national-team match belongs to the national tournament while one runs;
// otherwise it is a friendly or a qualifier.
void MatchScreen::NationalTeamFullTime()
{
    if (g_.career.nationalTournament.name.empty()) {
        FriendlyOrQualifierFullTime();
        return;
    }
    if (!BookTournamentMatch(g_, g_.nationalTournament(), NationalTournamentRules(), MatchEnd::FullTime)) {
        StartExtraTime(false, bar::kFreshMatch);
    }
}

void MatchScreen::RestoreClubAfterNationalMatch()
{
    auto& next = g_.career.nextMatch;
    next.ownStrength = StrengthOf(g_.career.match.clubStrength ? numText(*g_.career.match.clubStrength) : std::string());
    next.ownSide = g_.career.profile.club;
}

void MatchScreen::BookQualifierPoints()
{
    const long long d = ScoreDifference();
    g_.career.nationalTeam.qualifierPoints += d > 0 ? 3 : d == 0 ? 1 : 0;
}

// Every leg of a qualifier counts by itself; the first leg is followed at
// once by the second, from 0 : 0.
void MatchScreen::FriendlyOrQualifierFullTime()
{
    auto& national = g_.career.nationalTeam;
    if (national.match == NationalMatch::Friendly) {
        ShowEndOfMatch();
        ForgetNationalOpponent(national);
        RestoreClubAfterNationalMatch();
        return;
    }
    if (g_.career.match.secondLegsDue.value_or(0) > 0) {
        BreakForSecondLeg();
        RestoreClubAfterNationalMatch();
        BookQualifierPoints();
        g_.career.sheet.clearScore();
        ShowSheet();
        return;
    }
    BookQualifierPoints();
    ShowEndOfMatch();
    ForgetNationalOpponent(national);
    RestoreClubAfterNationalMatch();
}

// The first leg is over: the between-periods screen leads to the second.
void MatchScreen::BreakForSecondLeg()
{
    g_.career.match.secondLegsDue = g_.career.match.secondLegsDue.value_or(0) - 1;
    ShowBetweenPeriods(MatchSheetState::Break::SecondLeg);
    g_.career.match.periodEnd = 45;
    Image8.setWidthTwips(bar::kFreshMatch);
    g_.career.match.nextMinute = 1;
}

// A European tie: after the first leg the second follows at once; after
// the second the aggregate decides, a level one (but not in a Champions-
// league group pairing) going to extra time. The next-week button
// evaluates the tie.
void MatchScreen::EuropeanFullTime()
{
    if (g_.career.match.secondLegsDue.value_or(0) > 0) {
        BreakForSecondLeg();
        return;
    }
    const MatchSheetState& sheet = g_.career.sheet;
    const bool groupPairing = sheet.competition == NextMatchKind::ChampionsLeague && sheet.round <= 3;
    if (ScoreDifference() == 0 && !groupPairing) {
        StartExtraTime(false, bar::kExtraTime);
        return;
    }
    g_.career.sheet.breakPhase = MatchSheetState::Break::ExtraTime;
    g_.HZ->ShowPhase();
    g_.career.week.wentToPenalties = false;
    ShowEndOfMatch();
}

// A national-cup tie is one match; a level score goes to extra time.
void MatchScreen::NationalCupFullTime()
{
    if (ScoreDifference() == 0) {
        StartExtraTime(true, bar::kFreshMatch);
        return;
    }
    ShowEndOfMatch();
}

}  // namespace quindaro
