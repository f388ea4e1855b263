#pragma once
// The column a match's games and goals count in.

#include "state/counter_column.h"
#include "state/match_kind.h"

namespace quindaro {

// The column a match of this kind counts in: the club cup counts with the
// European matches.
inline CompetitionColumn CounterRow(MatchKind kind)
{
    return kind == MatchKind::ClubCup ? kEuropeColumn : static_cast<CompetitionColumn>(kind);
}

}  // namespace quindaro
