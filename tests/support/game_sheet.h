#pragma once
// The week's match sheet set through a game: each setter of
// support/match_sheet.h on the game's career, then the sheet shown as the
// rules show it. A screen's test takes these; a rule's test sets the
// career alone.

#include <string>
#include <string_view>

#include "support/match_sheet.h"

namespace quindaro {
class Game;
}

namespace testing_support {

void SetLineUp(quindaro::Game& g, std::string_view w);
void SetVenue(quindaro::Game& g, std::string_view w);
void SetScore(quindaro::Game& g, int own, int opponent);
void SetCompetition(quindaro::Game& g, std::string_view w);
void SetRound(quindaro::Game& g, int round);
void SetOwnSide(quindaro::Game& g, const std::string& side);
void SetOpponent(quindaro::Game& g, const std::string& side);
// A strength as the next-match record writes it: a number, "-" or "".
void SetOwnStrength(quindaro::Game& g, const std::string& strength);
void SetOpponentStrength(quindaro::Game& g, const std::string& strength);

}  // namespace testing_support
