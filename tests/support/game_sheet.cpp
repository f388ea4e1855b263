/*
 * Wraps each match-sheet setter so that it acts on a game. The setter changes g.career, and only
 * then does g.showMatchSheet redraw the sheet, so a screen's test reads the new value as shown.
 */
#include "support/game_sheet.h"

#include "game/game.h"

namespace testing_support {

void SetLineUp(quindaro::Game& g, std::string_view w) { SetLineUp(g.career, w); g.showMatchSheet(); }
void SetVenue(quindaro::Game& g, std::string_view w) { SetVenue(g.career, w); g.showMatchSheet(); }
void SetScore(quindaro::Game& g, int own, int opponent) { SetScore(g.career, own, opponent); g.showMatchSheet(); }
void SetCompetition(quindaro::Game& g, std::string_view w) { SetCompetition(g.career, w); g.showMatchSheet(); }
void SetRound(quindaro::Game& g, int round) { SetRound(g.career, round); g.showMatchSheet(); }
void SetOwnSide(quindaro::Game& g, const std::string& side) { SetOwnSide(g.career, side); g.showMatchSheet(); }
void SetOpponent(quindaro::Game& g, const std::string& side) { SetOpponent(g.career, side); g.showMatchSheet(); }
// The strength passes through as text, "-" and "" included, for the career setter to read.
void SetOwnStrength(quindaro::Game& g, const std::string& strength)
{
    SetOwnStrength(g.career, strength); g.showMatchSheet();
}
void SetOpponentStrength(quindaro::Game& g, const std::string& strength)
{
    SetOpponentStrength(g.career, strength); g.showMatchSheet();
}

}  // namespace testing_support
