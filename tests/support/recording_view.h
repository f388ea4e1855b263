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

namespace testing_support {

using Break = quindaro::MatchSheetState::Break;

class RecordingView final : public quindaro::MatchView, public quindaro::ChanceView {
public:
    explicit RecordingView(const quindaro::Career& career) : career_(career) {}

    struct BreakShown {
        Break phase;
        int minuteTwips, ownGoals, opponentGoals;
    };
    std::vector<BreakShown> breaks;
    std::vector<int> bars;               // the minute counts drawn
    std::vector<std::string> outcomes;   // the lines under the chances, blanks left out
    std::vector<std::string> sides;      // the sides of the chances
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
        if (match.chanceOutcome != outcome_ && !match.chanceOutcome.empty()) outcomes.push_back(match.chanceOutcome);
        outcome_ = match.chanceOutcome;
        if (match.chanceSide != side_ && match.chanceSide != quindaro::MatchState::ChanceSide::None) {
            const auto& sheet = *career_.sheet;
            sides.push_back(match.chanceSide == quindaro::MatchState::ChanceSide::Own ? sheet.ownSide : sheet.opponent);
        }
        side_ = match.chanceSide;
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

    // The chance screen.
    void ShowText(quindaro::ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override {}
    void ShowChanceCount() override {}
    void ShowSkillValue(quindaro::Skill) override {}
    void MarkSkill(quindaro::Skill, quindaro::SkillMark) override {}
    void ChooseChip() override {}
    void OpenChance(bool) override { ++chancesOpened; }
    void TellSubstitution(const std::string&) override {}
    void ChanceOver() override { matchShown = true; }

private:
    const quindaro::Career& career_;
    std::string outcome_;
    quindaro::MatchState::ChanceSide side_ = quindaro::MatchState::ChanceSide::None;
};

}  // namespace testing_support
