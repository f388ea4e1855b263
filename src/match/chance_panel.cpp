/*
 * Maps the career's match state to the chance panel's line. ChancePanelOf tries its cases in
 * order, so a side's name always wins, then a sheet without a rival or a standing outcome, then
 * the final whistle.
 */
#include "match/chance_panel.h"

#include "game/career.h"
#include "match/match_end.h"
#include "match/sheet_reads.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace quindaro {

std::string ChanceSideName(const Career& c)
{
    switch (c.match->chanceSide) {
    case MatchState::ChanceSide::Own: return c.sheet->ownSide;
    case MatchState::ChanceSide::Opponent: return c.sheet->opponent;
    case MatchState::ChanceSide::None: break;
    }
    return std::string();
}

ChancePanel ChancePanelOf(const Career& c)
{
    const MatchState& match = *c.match;
    if (!ChanceSideName(c).empty()) return ChancePanel::Side;
    // MatchOver and ChanceCame are read only after this test, so a sheet without a rival never
    // shows the box.
    if (!SheetHasRival(*c.sheet) || !match.chanceOutcome.empty()) return ChancePanel::Nothing;
    if (MatchOver(match)) return ChancePanel::FinalWhistle;
    return ChanceCame(match) ? ChancePanel::Nothing : ChancePanel::NoChanceYet;
}

}  // namespace quindaro
