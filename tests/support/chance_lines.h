#pragma once
// The lines under the chances and their sides as the match screen would
// show them change, for the tests' views that play matches without one.

#include <string>
#include <vector>

#include "game/career.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace testing_support {

// The lines under the chances and the chances' sides, read from the career
// each time the match changes.
class ChanceLines {
public:
    explicit ChanceLines(const quindaro::Career& career) : career_(career) {}

    std::vector<std::string> outcomes;  // the lines under the chances as they change, blanks left out
    std::vector<std::string> sides;     // the sides of the chances, as named

    // The match has changed: a new line or a new chance's side is kept.
    void readChanceLines()
    {
        const quindaro::MatchState& match = *career_.match;
        if (match.chanceOutcome != outcome_ && !match.chanceOutcome.empty()) outcomes.push_back(match.chanceOutcome);
        outcome_ = match.chanceOutcome;
        if (match.chanceSide != side_ && match.chanceSide != quindaro::MatchState::ChanceSide::None) {
            const auto& sheet = *career_.sheet;
            sides.push_back(match.chanceSide == quindaro::MatchState::ChanceSide::Own ? sheet.ownSide : sheet.opponent);
        }
        side_ = match.chanceSide;
    }

private:
    const quindaro::Career& career_;
    std::string outcome_;
    quindaro::MatchState::ChanceSide side_ = quindaro::MatchState::ChanceSide::None;
};

}  // namespace testing_support
