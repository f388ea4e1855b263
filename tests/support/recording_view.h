#pragma once
// What the screens would show, as the match engine asks for it: a view
// for the tests that play matches without a screen.

#include <string>
#include <vector>

#include "game/game.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace testing_support {

using Break = quindaro::MatchSheetState::Break;

class RecordingView final : public quindaro::MatchView {
public:
    explicit RecordingView(quindaro::Game& g) : g_(g) {}

    struct BreakShown {
        Break phase;
        int minuteTwips, ownGoals, opponentGoals;
    };
    std::vector<BreakShown> breaks;
    std::vector<int> bars;               // the minute counts drawn
    std::vector<std::string> outcomes;   // the lines under the chances, blanks left out
    std::vector<std::string> sides;      // the sides of the chances
    std::vector<int> situations;         // handed over to the chance screen
    std::vector<std::string> incidents;  // told in the message box
    std::string verdict;
    // The tournaments' bookings shown, with the verdicts told.
    std::vector<quindaro::TournamentBooked> tournaments;
    bool matchShown = true, kickOff = true, nextWeek = false, ended = false;

    void ShowSheet() override {}
    void ShowSeasonStart() override {}
    void ShowKickOff(bool shown) override { kickOff = shown; }
    void ShowNextWeek(bool shown) override { nextWeek = shown; }
    void ShowChanceOutcome(const std::string& outcome) override
    {
        if (!outcome.empty()) outcomes.push_back(outcome);
    }
    void HideChanceButtons() override {}
    void ShowLevelMood() override {}
    // The chance screen's "Continuar".
    void ReturnFromChance() override { quindaro::CloseChance(g_, *this); }
    void ShowMinuteBar() override { bars.push_back(g_.career.match->minuteTwips); }
    void ShowChanceSide(const std::string& side) override
    {
        if (!side.empty()) sides.push_back(side);
    }
    void ShowEndOfMatch() override { ended = true; }
    void ShowMatch(bool shown) override { matchShown = shown; }
    void TellIncident(const std::string& text, const std::string&, quindaro::MessagePicture) override { incidents.push_back(text); }
    void RestChanceMarks() override {}
    void HandOverChance(int situation) override { situations.push_back(situation); }
    void HandOverDivePenalty() override { situations.push_back(-1); }
    void ShowBreak() override
    {
        const auto& sheet = *g_.career.sheet;
        breaks.push_back({sheet.breakPhase, g_.career.match->minuteTwips, sheet.ownGoals, sheet.opponentGoals});
    }
    void ShowBreakPhase() override {}
    void ShowBreakScore() override {}
    void ShowBreakMessage(const std::string&) override {}
    void ShowShootOut(const std::string& text) override { verdict = text; }
    void HideShootOutVerdict() override { verdict.clear(); }
    void ShowTournament(const quindaro::TournamentBooked& booked) override { tournaments.push_back(booked); }

private:
    quindaro::Game& g_;
};

}  // namespace testing_support
