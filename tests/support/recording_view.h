#pragma once
// What the screens would show, as the match engine tells them: a view for
// the tests that play matches without a screen. It reads the lines from
// the career as they change, and stands for the chance screen too.

#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "game/career.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "support/chance_lines.h"
#include "support/unseen_chance.h"

namespace testing_support {

using Break = quindaro::MatchSheetState::Break;

class RecordingView final : public quindaro::MatchView, public UnseenChance, public ChanceLines {
public:
    explicit RecordingView(const quindaro::Career& career) : ChanceLines(career), career_(career) {}

    struct BreakShown {
        Break phase;
        int minuteTwips, ownGoals, opponentGoals;
    };
    std::vector<BreakShown> breaks;
    std::vector<int> bars;               // the minute counts drawn
    int chancesOpened = 0;               // on the chance screen
    std::vector<std::string> incidents;  // told in the message box
    std::string verdict;
    // The tournaments' bookings shown, with the verdicts told.
    std::vector<quindaro::TournamentBooked> tournaments;
    bool matchShown = true;

    // The match screen.
    void MatchChanged() override
    {
        const quindaro::MatchState& match = *career_.match;
        if (bars.empty() || bars.back() != match.minuteTwips) bars.push_back(match.minuteTwips);
        readChanceLines();
    }
    void ShowMatch(bool shown) override { matchShown = shown; }
    void TellIncident(const std::string& text, const std::string&, quindaro::MessagePicture) override { incidents.push_back(text); }
    void ChanceDecided() override {}
    quindaro::ChanceView& Chance() override { return *this; }
    void BreakChanged(bool shown) override
    {
        verdict = career_.match->shootOutVerdict;
        if (!shown) return;
        const auto& sheet = *career_.sheet;
        breaks.push_back({sheet.breakPhase, career_.match->minuteTwips, sheet.ownGoals, sheet.opponentGoals});
    }
    void ShowTournament(const quindaro::TournamentBooked& booked) override { tournaments.push_back(booked); }
    void TrainingClosed() override {}

    // The chance screen: the rest shows nothing.
    void OpenChance(bool) override { ++chancesOpened; }
    void ChanceOver() override { matchShown = true; }

private:
    const quindaro::Career& career_;
};

}  // namespace testing_support
