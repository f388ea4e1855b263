#pragma once
// The week's match sheet arranged in tests, and shown as the rules show
// it: the line-up status and the venue by the words saved games hold for
// them (a word the game never keeps there fails the test at once), and
// the score.

#include <string_view>

#include "game/game.h"
#include "game/match_words.h"
#include "support/national_words.h"

namespace testing_support {

inline quindaro::LineUpStatus LineUpNamed(std::string_view w) { return KeptValue(quindaro::kLineUpWords, w); }

inline void SetLineUp(quindaro::Game& g, std::string_view w)
{
    g.career.sheet.lineUp = LineUpNamed(w);
    g.showMatchSheet();
}

inline void SetVenue(quindaro::Game& g, std::string_view w)
{
    g.career.sheet.venue = KeptValue(quindaro::kSheetVenueWords, w);
    g.showMatchSheet();
}

inline void SetScore(quindaro::Game& g, int own, int opponent)
{
    g.career.sheet.ownGoals = own;
    g.career.sheet.opponentGoals = opponent;
    g.showMatchSheet();
}

}  // namespace testing_support
