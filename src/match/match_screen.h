#pragma once
// The match screen: the week's match of the player's club (or nation). It
// shows the match's state and sends what the player did to the match
// engine (match/match_engine.h), which plays through the MatchView that
// this screen implements.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/field_layout.h"
#include "frame/twips_bar.h"
#include "match/match_view.h"
#include "platform/form.h"

namespace quindaro {

class Game;

// The minute bar: it draws the minute count (MatchState::minuteTwips) as
// that width in pixels, rounded to the nearest.
using MinuteBar = TwipsBar<TwipsRounding::HalfEven>;

class MatchScreen : public platform::Form, public MatchView {
public:
    explicit MatchScreen(Game& g);

    // --- controls
    // Header: 0 title, 1 round or matchday, 2 own side, 3 opponent, 4 venue,
    // 5 own strength, 6 opponent strength, 7 "Tu situación:", 8/9/11 the
    // minute scale "0" "45" "90", 12 "Ocasión:". There is no 10.
    platform::ControlArray<platform::Label> Label2;
    // Own goals, opponent goals (the sheet's), the dash between.
    platform::Label ownScore, opponentScore, minus;
    platform::Label lineUpStatus;   // the player's line-up status (the sheet's)
    platform::Label chanceSide;     // the side that has the current chance
    platform::Label chanceOutcome;  // outcome of the last chance
    MinuteBar Image8;               // the minute bar
    platform::Image Image9;         // backdrop of the minute bar, 90 minutes long
    // Mood pictures of the score.
    platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7;
    platform::CommandButton start;     // "Jugar": kick-off and resume
    platform::CommandButton Command1;  // "Pasar a la semana siguiente", or the summer club cup's start
    platform::CommandButton decideButton;  // never shown: the clock evaluates a chance through it
    platform::CommandButton resumeButton;  // never shown: the clock resumes through it
    platform::Timer Timer1;            // the match clock
    // The panels under the round, the line-up status, the chance lines and
    // the buttons, drawn only while something stands on them.
    platform::Image roundPanel, statusPanel, chancePanel, buttonPanel;

    // Mood picture k (1..7).
    platform::Image& MoodImage(int k);

    // --- what the player does, and the clock: the match engine plays on
    void start_Click();         // "Jugar": kick-off and resume
    void decideButton_Click();  // the pending chance is decided
    void resumeButton_Click();  // play goes on after the chance screen
    void Timer1_Timer();        // one tick of the match clock
    void Command1_Click();      // the weekly cycle
    // The week's match as the career holds it (MatchState, MatchSheetState):
    // the sheet, the minute bar, the chance line, the mood and the buttons.
    void ShowSheet();
    // The next-week button's caption, from the season's start (CupsState).
    void ShowSeasonStart();
    // What the match engine tells (MatchView).
    void MatchChanged() override;
    void ShowMatch(bool shown) override;
    void TellIncident(const std::string& text, const std::string& title, MessagePicture picture) override;
    void ChanceDecided() override;
    ChanceView& Chance() override;
    void BreakChanged(bool shown) override;
    void ShowTournament(const TournamentBooked& booked) override;
    void TrainingClosed() override;
    void opponentScore_Change();
    void ownScore_Change();

    // The chance screen is up: this screen takes no input meanwhile.
    bool ChanceScreenUp();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // A week without a rival shows that there is no match, not a venue nor
    // a scoreboard, and "Tu situación:" is read only with the situation
    // after it.
    void ShowWhatIsKnown();
    // The player's situation as "Tu situación:" reads: nothing without a
    // match, the stand outside the tournament's squad, since when he plays
    // once he has come on, else the sheet's word.
    void ShowSituation();
    // The week's sheet names a rival.
    bool HasRival() const;
    // "Ocasión:" and the box under it, as the match's state reads
    // (ChancePanelOf): the side's name after "Ocasión:", or the box that
    // says there has been no chance yet or that the match is over.
    void ShowChanceLine();
    // The minute scale's bar and marks: the match's 90 minutes, or extra
    // time's 30 after them, which fill the scale as the 90 do.
    void ShowMinuteScale();
    // The competition and its matchday, or nothing before the league's first
    // and in a week without a match.
    void ShowRound();
    Game& g_;
};

// The match screen as the match engine's view, loaded first.
MatchView& MatchViewOf(Game& g);

}  // namespace quindaro
