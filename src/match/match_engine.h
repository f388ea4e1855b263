#pragma once
// The match engine: the rules of the week's match over the career's state
// (the clock, the minute count and the lines in career.match, the score in
// career.sheet), shown through a MatchView. It is re-entrant: PlayMinutes
// plays until something needs the player or the clock and returns; the
// kick-off, the clock and the break between the periods call it again. The
// player's chance it opens on the chance engine (chance/chance_engine.h),
// whose "Continuar" hands play back to the clock.

#include <cstdint>
#include <string>

#include "match/match_view.h"
#include "state/match_sheet.h"

namespace quindaro {

enum class MatchKind : std::int16_t;
enum class MatchEnd;
enum class Tournament : std::uint8_t;

struct Rules;

// Minute counts the engine tests, in twips.
namespace bar {
inline constexpr int kTwipsPerMinute = 123;
inline constexpr int kFreshMatch = 15;
inline constexpr int kResumePeriod = 20;
inline constexpr int kHalfTime = 45 * kTwipsPerMinute;   // 5535
inline constexpr int kFullTime = 90 * kTwipsPerMinute;   // 11070
inline constexpr int kExtraTime = 30 * kTwipsPerMinute;  // 3690
}  // namespace bar

// The last minute of each stretch the minute loop plays: the first half,
// the second half to minute 70 (where a benched player may come on), the
// last twenty minutes, and extra time counted from its own start.
namespace period {
inline constexpr int kFirstHalf = 45;
inline constexpr int kToMinute70 = 70;
inline constexpr int kFullTime = 90;
inline constexpr int kExtraTime = 30;
}  // namespace period

// "Jugar", and every resumption: plays minutes until something needs the
// player or the clock.
void PlayMinutes(Rules& r, MatchView& view);
// One tick of the match clock.
void TickMatchClock(Rules& r, MatchView& view);
// The pending chance is decided: at once, or on the chance screen.
void DecideChance(Rules& r, MatchView& view);
// Play goes on after the chance screen.
void ResumeAfterChance(Rules& r, MatchView& view);
// The break's button: the next period, extra time, the second leg or the
// shoot-out's score.
void ContinueAfterBreak(Rules& r, MatchView& view);

// The mood picture (1..7) for a goal difference, own minus opponent.
int MoodPictureFor(long long goalDifference);
// The league handicap of a strong own side (league matches only).
int LeagueHandicap(MatchKind kind, double ownStrength);
// The side of a chance: true for the own side.
bool OwnSideChance(double ownStrength, double opponentStrength, int homeBonus, int handicap, double r1, double r2);

// The steps of the rules above, one object per call: each file of the
// engine implements the steps of its topic.
class MatchEngine {
public:
    MatchEngine(Rules& r, MatchView& view) : r_(r), view_(view) {}

    void PlayMinutes();
    void TickClock();
    void DecideChance();
    void ResumeAfterChance();
    void ContinueAfterBreak();

private:
    // Steps of PlayMinutes.
    void KickOffStep(int& homeBonus);
    // The week's kick-off, once a match whether the sounds are on or off:
    // the club takes the field, and no chance has come. True when this was
    // the kick-off.
    bool KickOff();
    // The incident roll of a minute; true when it ended the call (the dive
    // penalty has opened the chance screen).
    bool RollIncident();
    bool RunIncident(int x);
    // The chance roll of a minute; true when a chance occurred.
    bool RollChance();
    void MarkChance(int homeBonus);
    void DispatchAfterLoop();
    void HalfTimeStep();
    void Minute70Step();
    // incidents
    void Injury();
    void RedCardForDiving(int x);
    void DivePenalty();
    void PopularityEvent(int x);
    void Card(int x);
    // A benched player comes on at `minute`: line-up status, the message
    // (if any) on the break, and the game counted.
    void ComeOn(const char* message, int minute);
    // The spectators ask for the benched player; the coach may follow.
    void SpectatorsDemand(int minute);
    // Returns true when the step goes on to the full-time test.
    bool EndOfExtraTimeStep();
    void PenaltyShootOutStep();
    void FullTimeStep();
    void ClubCupFullTime();
    void NationalTeamFullTime();
    void EuropeanFullTime();
    void NationalCupFullTime();
    // The match booked into the tournament, then the match at rest and the
    // tournament's board in front. False when a level knock-out match goes
    // to extra time instead.
    bool BookTournament(Tournament which, MatchEnd end, bool bookResult = true);
    // A level knock-out match: extra time after the break, the minute
    // count at twips.
    void StartExtraTime(bool hideMatch, int twips);
    void BreakForSecondLeg();
    void FriendlyOrQualifierFullTime();
    // The club's name and strength back into the next-match record.
    void RestoreClubAfterNationalMatch();
    void BookQualifierPoints();
    void ShowBreak(MatchSheetState::Break phase);
    // The minute count; a fresh count has had no chance.
    void CountFrom(int twips);
    // The minute count, drawn.
    void SetMinuteTwips(int twips);
    // The chance is the own side's (or the opponent's), the first of the
    // count or not.
    void ChanceFor(bool own);
    // The line under the chance, drawn.
    void SetOutcome(std::string outcome);
    // The final whistle: no chance line, the next-week button back.
    void EndOfMatch();
    // The chance screen has closed: the season's start chosen again.
    void CloseChance();
    // Steps of DecideChance.
    void QuickResolution();
    // The break's button, by its phase.
    void ResumeAfterHalfTime();
    void ResumeFinalPhase();
    void PlayExtraTime();
    void PlaySecondLeg();
    void ApplyShootOut();
    void Whistle();

    // Monotonic seconds for the clock's waits.
    double Now() const;

    Rules& r_;
    MatchView& view_;
};

}  // namespace quindaro
