#pragma once
// The tournament a board shows, as the career holds it: a test sets it up
// there, as the rules would; the board only reads it.

#include "game/career.h"
#include "match/tournament_booking.h"
#include "match/tournament_screen.h"

namespace testing_support {

inline quindaro::TournamentState& Kept(quindaro::Career& c, const quindaro::TournamentScreen& board)
{
    return quindaro::StateOf(c, board.which());
}

inline quindaro::TournamentState::Row& KeptRow(quindaro::Career& c, const quindaro::TournamentScreen& board, int i)
{
    return quindaro::TournamentRow(Kept(c, board), quindaro::RulesOf(board.which()), i);
}

}  // namespace testing_support
