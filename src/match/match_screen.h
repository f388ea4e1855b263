#pragma once
// The match screen: the week's match of the player's club (or nation), and
// the store of the whole match state. The engine is re-entrant: start_Click
// plays minutes until something needs the user or the clock and returns; the
// kick-off button, the match clock, the chance screen and the screen between
// the periods call it again.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/field_layout.h"
#include "frame/twips_bar.h"
#include "match/match_view.h"
#include "platform/form.h"
#include "platform/variant.h"
#include "state/career.h"

namespace quindaro {

class Game;

// The minute bar: its width in twips is the engine's minute count (123 a
// minute); 15 marks a fresh match and 20 a period resumed after a break.
// The engine compares these widths exactly, so they are kept as the numbers
// the engine writes; the bar drawn on the screen is that width in pixels,
// rounded to the nearest.
using MinuteBar = TwipsBar<TwipsRounding::HalfEven>;


// Values of the match clock's state zeitgeht.
namespace clock_state {
inline constexpr int kIdle = 0;          // an automatic resumption may be pending
inline constexpr int kChance = 1;        // the minute loop has marked a chance
inline constexpr int kWaitChance = 2;    // the chance stands for the waiting time
inline constexpr int kChanceClosed = 3;  // the chance screen has been closed
inline constexpr int kWaitResume = 4;    // one second, then play goes on
}  // namespace clock_state

// Minute bar widths the engine tests.
namespace bar {
inline constexpr int kTwipsPerMinute = 123;
inline constexpr int kFreshMatch = 15;
inline constexpr int kResumePeriod = 20;
inline constexpr int kHalfTime = 45 * kTwipsPerMinute;   // 5535
inline constexpr int kFullTime = 90 * kTwipsPerMinute;   // 11070
inline constexpr int kExtraTime = 30 * kTwipsPerMinute;  // 3690
}  // namespace bar

class MatchScreen : public platform::Form, public MatchView {
public:
    explicit MatchScreen(Game& g);

    // --- public variables
    platform::Variant zeitgeht;       // match clock state (clock_state)

    // --- fields of the engine
    platform::Variant minuteLoopVar;        // minute loop; goal-zone loops
    std::int16_t opponentChance = 0;        // 1: the pending chance is the opponent's
    platform::Variant clockMark;            // when the clock's current wait began (monotonic seconds)
    platform::Variant clockNow;             // last reading of the automatic resumption
    platform::Variant autoResume;           // 1: resume by itself after a chance decided at once

    // --- controls
    // Header: 0 title, 1 round or matchday, 2 own side, 3 opponent, 4 venue,
    // 5 own strength, 6 opponent strength, 7 "Tu situación:", 8/9/11 the
    // minute scale "0" "45" "90", 12 "Ocasión:". There is no 10.
    platform::ControlArray<platform::Label> Label2;
    platform::Label tb, ta, minus;  // own goals, opponent goals (the sheet's), the dash between
    platform::Label aufg;           // the player's line-up status (the sheet's)
    platform::Label cf;             // the side that has the current chance
    platform::Label toran;          // outcome of the last chance
    MinuteBar Image8;               // the minute bar
    platform::Image Image9;         // backdrop of the minute bar, 90 minutes long
    // Mood pictures of the score.
    platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7;
    platform::CommandButton start;     // "Jugar": kick-off and resume
    platform::CommandButton Command1;  // "Empezar la próxima semana", or the summer club cup's start
    platform::CommandButton cok;       // never shown: the clock evaluates a chance through it
    platform::CommandButton weiter;    // never shown: the clock resumes through it
    platform::Timer Timer1;            // the match clock
    // The panels under the round, the line-up status, the chance lines and
    // the buttons, drawn only while something stands on them.
    platform::Image roundPanel, statusPanel, chancePanel, buttonPanel;

    // Mood picture k (1..7).
    platform::Image& MoodImage(int k);

    // --- the engine
    void start_Click();     // plays minutes until something needs the user or the clock
    void cok_Click();       // evaluates the pending chance
    void weiter_Click();    // play goes on after the chance screen
    void Timer1_Timer();    // one tick of the match clock
    void Command1_Click();  // the weekly cycle
    // What the rules show on this screen (MatchView).
    void ShowSheet() override;
    void ShowSeasonStart() override;
    void ShowKickOff(bool shown) override;
    void ShowNextWeek(bool shown) override;
    void ShowChanceOutcome(const std::string& outcome) override;
    void HideChanceButtons() override;
    void ShowLevelMood() override;
    void ShowFreshMinuteBar() override;
    void ReturnFromChance() override;
    void ta_Change();
    void tb_Change();

    // The player's chance goes to the chance screen; its "Continuar" sets
    // zeitgeht to 3 and shows this screen again.
    void HandOverChance();
    // The chance screen is up: this screen takes no input meanwhile.
    bool ChanceScreenUp();

    // Own goals minus the opponent's (the sheet's).
    long long ScoreDifference();

    // End-of-match controls: the chance line gone, the next-week button shown.
    void ShowEndOfMatch();

protected:
    void design() override;
    void Form_Activate() override;

private:
    // A week without a rival shows that there is no match, not a venue nor
    // a scoreboard, and "Tu situación:" is read only with the situation
    // after it.
    void ShowWhatIsKnown();
    // The week's sheet names a rival.
    bool HasRival() const;
    // "Ocasión:" is read only with the name of the side after it; the
    // box says that there has been no chance only until this match's first,
    // and that the match is over after the final whistle.
    void ShowChanceLine();
    bool chanceInThisMatch_ = false;
    // The competition and its matchday, or nothing before the league's first
    // and in a week without a match.
    void ShowRound();
    // The mark at the minute scale's end.
    std::string ScaleEnd() const;
    // Steps of start_Click.
    void KickOffStep(int& homeBonus);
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
    // incidents, half-time and the minute-70 check
    void Injury();
    void RedCardForDiving(int x);
    void DivePenalty();
    void PopularityEvent(int x);
    void Card(int x);
    // A benched player comes on: line-up status, the message (if any) on
    // the screen between the periods, and the game counted.
    void ComeOn(const char* message);
    // The spectators ask for the benched player; the coach may follow.
    void SpectatorsDemand();
    // Returns true when the step goes on to the full-time test.
    bool EndOfExtraTimeStep();
    void PenaltyShootOutStep();
    void FullTimeStep();
    void ClubCupFullTime();
    void NationalTeamFullTime();
    void EuropeanFullTime();
    void NationalCupFullTime();
    // full time, extra time, second legs and shoot-outs
    // A level knock-out match: extra time on the screen between the
    // periods, the minute bar at barTwips.
    void StartExtraTime(bool hideMatchScreen, int barTwips);
    void BreakForSecondLeg();
    void FriendlyOrQualifierFullTime();
    // The club's name and strength back into the next-match record.
    void RestoreClubAfterNationalMatch();
    void BookQualifierPoints();
    void ShowBetweenPeriods(MatchSheetState::Break phase);

    // Steps of cok_Click.
    void QuickResolution();

    // Monotonic seconds for the clock's waits.
    double Now() const;

    Game& g_;
};

// The mood picture (1..7) for a goal difference, own minus opponent.
int MoodPictureFor(long long goalDifference);
// The league handicap of a strong own side (league matches only).
int LeagueHandicap(MatchKind kind, double ownStrength);
// The side of a chance: true for the own side.
bool OwnSideChance(double ownStrength, double opponentStrength, int homeBonus, int handicap, double r1, double r2);

}  // namespace quindaro
