// Full time: the final whistle, then the end of the match by its kind:
// league, international club cup, national team (tournament, friendly,
// qualifier), European tie and national cup.

#include "career/season_words.h"
#include "game/rules.h"
#include "game/national_words.h"
#include "game/sound_cue.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/tournaments.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

void MatchEngine::FullTimeStep()
{
    if (r_.career.match->minuteTwips != bar::kFullTime) return;
    r_.port.play(SoundCue::DoubleWhistle);
    switch (r_.career.week->kind) {
    case MatchKind::League:
        // The final score stays on the screen; the next-week button
        // evaluates the match.
        EndOfMatch();
        break;
    case MatchKind::ClubCup: ClubCupFullTime(); break;
    case MatchKind::NationalTeam: NationalTeamFullTime(); break;
    case MatchKind::EuropeanCup: EuropeanFullTime(); break;
    case MatchKind::Cup: NationalCupFullTime(); break;
    }
}

void MatchEngine::StartExtraTime(bool hideMatch, int twips)
{
    if (hideMatch) view_.ShowMatch(false);
    ShowBreak(MatchSheetState::Break::ExtraTime);
    r_.career.match->periodEnd = period::kExtraTime;
    SetMinuteTwips(twips);
    r_.career.match->nextMinute = 1;
}

bool MatchEngine::BookTournament(Tournament which, MatchEnd end, bool bookResult)
{
    const TournamentBooked booked = BookTournamentMatch(r_.career, r_.random, which, end, bookResult);
    if (!booked.booked) return false;
    // The match screen at rest, the tournament's board in front.
    MatchState& match = *r_.career.match;
    match.nextMinute = 1;
    r_.career.sheet->extraTime = false;
    CountFrom(end == MatchEnd::Penalties ? bar::kResumePeriod : bar::kFreshMatch);
    match.nextWeekOffered = true;
    match.chanceSide = MatchState::ChanceSide::None;
    if (end == MatchEnd::ExtraTime) view_.ShowMatch(false);
    view_.MatchChanged();
    view_.ShowTournament(booked);
    return true;
}

// The club cup: results count only while a cup runs.
void MatchEngine::ClubCupFullTime()
{
    const bool cupRunning = !r_.career.interCup->name.empty();
    if (!BookTournament(Tournament::InterCup, MatchEnd::FullTime, cupRunning)) StartExtraTime(false, bar::kFreshMatch);
}

// A national-team match belongs to the national tournament while one runs;
// otherwise it is a friendly or a qualifier.
void MatchEngine::NationalTeamFullTime()
{
    if (r_.career.nationalTournament->name.empty()) {
        FriendlyOrQualifierFullTime();
        return;
    }
    if (!BookTournament(Tournament::National, MatchEnd::FullTime)) StartExtraTime(false, bar::kFreshMatch);
}

void MatchEngine::RestoreClubAfterNationalMatch()
{
    auto& next = *r_.career.nextMatch;
    const auto& club = r_.career.match->clubStrength;
    next.ownStrength = club ? RecordStrength::Of(*club) : RecordStrength{RecordStrength::Known::Blank, 0};
    next.ownSide = r_.career.profile->club;
}

void MatchEngine::BookQualifierPoints()
{
    const long long d = r_.career.sheet->goalDifference();
    CountOn(r_.career.nationalTeam->qualifierPoints, d > 0 ? 3 : d == 0 ? 1 : 0);
}

// Every leg of a qualifier counts by itself; the first leg is followed at
// once by the second, from 0 : 0.
void MatchEngine::FriendlyOrQualifierFullTime()
{
    auto& national = *r_.career.nationalTeam;
    if (national.match == NationalMatch::Friendly) {
        EndOfMatch();
        ForgetNationalOpponent(national);
        RestoreClubAfterNationalMatch();
        return;
    }
    if (r_.career.match->secondLegsDue.value_or(0) > 0) {
        BreakForSecondLeg();
        RestoreClubAfterNationalMatch();
        BookQualifierPoints();
        r_.career.sheet->clearScore();
        view_.MatchChanged();
        return;
    }
    BookQualifierPoints();
    EndOfMatch();
    ForgetNationalOpponent(national);
    RestoreClubAfterNationalMatch();
}

// The first leg is over: the between-periods screen leads to the second.
void MatchEngine::BreakForSecondLeg()
{
    r_.career.match->secondLegsDue = r_.career.match->secondLegsDue.value_or(0) - 1;
    ShowBreak(MatchSheetState::Break::SecondLeg);
    r_.career.match->periodEnd = period::kFirstHalf;
    SetMinuteTwips(bar::kFreshMatch);
    r_.career.match->nextMinute = 1;
}

// A European tie: after the first leg the second follows at once; after
// the second the aggregate decides, a level one (but not in a Champions-
// league group pairing) going to extra time. The next-week button
// evaluates the tie.
void MatchEngine::EuropeanFullTime()
{
    if (r_.career.match->secondLegsDue.value_or(0) > 0) {
        BreakForSecondLeg();
        return;
    }
    const MatchSheetState& sheet = *r_.career.sheet;
    const bool groupPairing = sheet.competition == NextMatchKind::ChampionsLeague && sheet.round <= 3;
    if (r_.career.sheet->goalDifference() == 0 && !groupPairing) {
        StartExtraTime(false, bar::kExtraTime);
        return;
    }
    r_.career.sheet->breakPhase = MatchSheetState::Break::ExtraTime;
    view_.BreakChanged(false);
    r_.career.week->wentToPenalties = false;
    EndOfMatch();
}

// A national-cup tie is one match; a level score goes to extra time.
void MatchEngine::NationalCupFullTime()
{
    if (r_.career.sheet->goalDifference() == 0) {
        StartExtraTime(true, bar::kFreshMatch);
        return;
    }
    EndOfMatch();
}

}  // namespace quindaro
