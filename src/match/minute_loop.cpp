// The match engine: kick-off, the minute loop with its incident and chance
// rolls, and the steps tried after the loop.

#include <string>
#include <utility>

#include "game/rules.h"
#include "game/sound_cue.h"
#include "match/match_engine.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"

namespace quindaro {

using platform::floorInt;

namespace {
// A strong side is held back in the league: a point of handicap from a
// strength of 58, and one more for every 4 points above it.
constexpr long long kHandicapFrom = 58;
// Example for LeagueHandicap: strength 58 gives floor(0/4)+1 = 1, 61 gives 1, 62 gives 2, and 57
// gives 0.
constexpr double kHandicapStep = 4.0;
// The home side's bonus to its strength when a chance's side is drawn.
constexpr int kHomeBonus = 5;
// A chance comes in one minute out of ten.
constexpr double kChanceAMinute = 0.1;
}  // namespace

// Beyond ±2 the picture stays at the end values.
int MoodPictureFor(long long d)
{
    if (d <= -3) return 4;
    if (d >= 3) return 7;
    // The earlier returns keep d between -2 and 2, so d + 2 always indexes 0 to 4. For example, d
    // = -1 gives index 1, picture 3.
    constexpr int kByDifference[5] = {2, 3, 1, 5, 6};  // -2 .. +2
    return kByDifference[d + 2];
}

int LeagueHandicap(MatchKind kind, double ownStrength)
{
    const long long s = floorInt(ownStrength);
    // The strength is floored before the comparison, so 57.9 counts as 57 and gets no handicap.
    if (kind != MatchKind::League || s < kHandicapFrom) return 0;
    return static_cast<int>(floorInt(static_cast<double>(s - kHandicapFrom) / kHandicapStep) + 1);
}

bool OwnSideChance(double ownStrength, double opponentStrength, int homeBonus, int handicap, double r1, double r2)
{
    // Each side's floored strength is scaled by its random draw plus 0.5. For example, own 60.7
    // with home bonus 5 and handicap 1 floors to 64, and r2 = 0.2 gives 44.8. An opponent at 55
    // with r1 = 0.5 gives 55.0, so the chance is the opponent's. Equal values also go to the
    // opponent.
    const double own = static_cast<double>(floorInt(ownStrength + homeBonus - handicap)) * (r2 + 0.5);
    const double opponent = static_cast<double>(floorInt(opponentStrength)) * (r1 + 0.5);
    return own - opponent > 0;
}

// Each call builds a fresh MatchEngine over r and view. The shown methods keep their state in
// r.career.
void PlayMinutes(Rules& r, MatchView& view) { MatchEngine(r, view).PlayMinutes(); }
void TickMatchClock(Rules& r, MatchView& view) { MatchEngine(r, view).TickClock(); }
void DecideChance(Rules& r, MatchView& view) { MatchEngine(r, view).DecideChance(); }
void ResumeAfterChance(Rules& r, MatchView& view) { MatchEngine(r, view).ResumeAfterChance(); }
void ContinueAfterBreak(Rules& r, MatchView& view) { MatchEngine(r, view).ContinueAfterBreak(); }

void MatchEngine::CountFrom(int twips)
{
    r_.career.match->minuteTwips = twips;
    // chanceCame is cleared only when the count goes back to a fresh match.
    if (twips == bar::kFreshMatch) r_.career.match->chanceCame = false;
}

void MatchEngine::SetMinuteTwips(int twips)
{
    CountFrom(twips);
    // CountFrom leaves the screens untold, while this one always calls MatchChanged.
    view_.MatchChanged();
}

void MatchEngine::ChanceFor(bool own)
{
    r_.career.match->chanceSide = own ? MatchState::ChanceSide::Own : MatchState::ChanceSide::Opponent;
    r_.career.match->chanceCame = true;
}

void MatchEngine::SetOutcome(std::string outcome)
{
    r_.career.match->chanceOutcome = std::move(outcome);
    view_.MatchChanged();
}

void MatchEngine::EndOfMatch()
{
    MatchState& match = *r_.career.match;
    match.chanceSide = MatchState::ChanceSide::None;
    // The chance line is cleared and the next-week button offered before the screens are told.
    match.nextWeekOffered = true;
    view_.MatchChanged();
}

void MatchEngine::PlayMinutes()
{
    int homeBonus = 0;
    KickOffStep(homeBonus);

    // Both bounds are taken once.
    const int first = r_.career.match->nextMinute;
    const int last = r_.career.match->periodEnd;
    // nextMinute is written only after a minute passes both rolls. When the loop leaves early, it
    // still holds the previous minute, and MarkChance places the bar from that.
    for (int m = first; m <= last; ++m) {
        // An early return skips DispatchAfterLoop, so the steps after the period run only once
        // every minute to periodEnd has passed.
        if (RollIncident()) return;  // the chance screen has taken over
        if (RollChance()) {
            MarkChance(homeBonus);
            return;  // the match clock takes the chance on
        }
        r_.career.match->nextMinute = static_cast<std::int16_t>(m);
        SetMinuteTwips(r_.career.match->nextMinute * bar::kTwipsPerMinute);
    }
    DispatchAfterLoop();
}

bool MatchEngine::KickOff()
{
    MatchState& match = *r_.career.match;
    // kickoffDone counts kick-offs. After the first, KickOff returns false, so no second whistle
    // sounds.
    if (match.kickoffDone >= 1) return false;
    r_.career.nextMatch->ownSide = r_.career.profile->club;
    match.kickoffDone = static_cast<std::int16_t>(match.kickoffDone + 1);
    match.chanceCame = false;
    return true;
}

void MatchEngine::KickOffStep(int& homeBonus)
{
    if (KickOff()) r_.port.play(SoundCue::ShortWhistle);  // the kick-off whistle
    r_.career.match->nextWeekOffered = false;
    homeBonus = r_.career.sheet->venue == SheetVenue::Home ? kHomeBonus : 0;
    // periodEnd is set to the first half only at a fresh match. A match resumed from a break keeps
    // the periodEnd it already has.
    if (r_.career.match->minuteTwips == bar::kFreshMatch) r_.career.match->periodEnd = period::kFirstHalf;
    r_.career.match->kickOffOffered = false;
    view_.MatchChanged();
}

bool MatchEngine::RollChance()
{
    auto& random = r_.random;
    random.randomize();
    // floorInt(x) is 1 for x from 1 up to below 2. With a draw below 1, this means a draw of 0.9
    // or more: 0.93 gives a chance, while 0.85 floors 0.95 to 0.
    return floorInt(random.next() + kChanceAMinute) == 1;
}

void MatchEngine::MarkChance(int homeBonus)
{
    auto& random = r_.random;
    random.randomize();
    const MatchSheetState& sheet = *r_.career.sheet;
    const double own = sheet.ownStrength.reckoned();
    const int handicap = LeagueHandicap(r_.career.week->kind, own);
    // r1 is drawn first and scales the opponent, while r2 scales the own side.
    const double r1 = random.next();
    const double r2 = random.next();
    const bool ours = OwnSideChance(own, sheet.opponentStrength.reckoned(), homeBonus, handicap, r1, r2);
    ChanceFor(ours);
    r_.career.match->clock = MatchState::Clock::ChanceMarked;
    SetMinuteTwips(r_.career.match->nextMinute * bar::kTwipsPerMinute);
    r_.career.match->opponentChance = !ours;
}

void MatchEngine::DispatchAfterLoop()
{
    // This holds only when the period just played was extra time and the sheet has extra time on.
    const bool extraTimeOver = r_.career.match->periodEnd == period::kExtraTime && r_.career.sheet->extraTime;
    const int twips = r_.career.match->minuteTwips;
    // The checks run in order: half-time first, then the period up to minute 70, then extra time,
    // then full time. When none matches, nothing follows.
    if (twips == bar::kHalfTime) {
        HalfTimeStep();
    } else if (r_.career.match->periodEnd == period::kToMinute70) {
        Minute70Step();
    } else if (extraTimeOver) {
        // A level score goes to the shoot-out from there.
        if (EndOfExtraTimeStep()) FullTimeStep();
    } else if (twips == bar::kFullTime) {
        FullTimeStep();
    }
}

void MatchEngine::ShowBreak(MatchSheetState::Break phase)
{
    r_.career.sheet->breakPhase = phase;
    // Opening a break clears the week's shoot-out mark before the break is shown.
    r_.career.week->wentToPenalties = false;
    view_.BreakChanged(true);
}

}  // namespace quindaro
