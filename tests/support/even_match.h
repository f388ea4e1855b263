#pragma once
// A plain match for the tests that play one without its screen.

#include "game/career.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "support/match_sheet.h"

namespace testing_support {

// A match at home between Club A, the player's club with him lined up,
// and Club B, both of strength 50, of the given kind; nothing is shown.
inline void PlanEvenHomeMatch(quindaro::Career& career, quindaro::NextMatchKind competition, quindaro::MatchKind kind)
{
    auto& sheet = *career.sheet;
    sheet.competition = competition;
    sheet.ownSide = "Club A";
    sheet.opponent = "Club B";
    sheet.venue = quindaro::SheetVenue::Home;
    sheet.ownStrength = quindaro::RecordStrength::Of(50);
    sheet.opponentStrength = quindaro::RecordStrength::Of(50);
    sheet.lineUp = quindaro::LineUpStatus::LinedUp;
    SetPlayersClub(career, "Club A");
    career.week->kind = kind;
}

}  // namespace testing_support
