#pragma once
// The week's match sheet arranged in tests, and shown as the rules show
// it: the line-up status, the venue and the competition by the words saved
// games hold for them (a word the game never keeps there fails the test at
// once), the score, and the header's round, sides and strengths.

#include <string>
#include <string_view>

#include "career/season_words.h"
#include "game/game.h"
#include "game/match_words.h"
#include "state/match_sheet.h"
#include "support/national_words.h"

namespace testing_support {

inline quindaro::LineUpStatus LineUpNamed(std::string_view w) { return KeptValue(quindaro::kLineUpWords, w); }

inline void SetLineUp(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->lineUp = LineUpNamed(w);
    g.showMatchSheet();
}

inline void SetVenue(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->venue = KeptValue(quindaro::kSheetVenueWords, w);
    g.showMatchSheet();
}

inline void SetScore(quindaro::Game& g, int own, int opponent)
{
    g.career.sheet->ownGoals = own;
    g.career.sheet->opponentGoals = opponent;
    g.showMatchSheet();
}

inline void SetCompetition(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->competition = KeptValue(quindaro::kNextMatchKindWords, w);
    g.showMatchSheet();
}

inline void SetRound(quindaro::Game& g, int round)
{
    g.career.sheet->round = round;
    g.showMatchSheet();
}

inline void SetOwnSide(quindaro::Game& g, const std::string& side)
{
    g.career.sheet->ownSide = side;
    g.showMatchSheet();
}

inline void SetOpponent(quindaro::Game& g, const std::string& side)
{
    g.career.sheet->opponent = side;
    g.showMatchSheet();
}

// A strength as the next-match record writes it: a number, "-" or "".
inline void SetOwnStrength(quindaro::Game& g, const std::string& strength)
{
    g.career.sheet->ownStrength = quindaro::StrengthOf(strength);
    g.showMatchSheet();
}

inline void SetOpponentStrength(quindaro::Game& g, const std::string& strength)
{
    g.career.sheet->opponentStrength = quindaro::StrengthOf(strength);
    g.showMatchSheet();
}

}  // namespace testing_support
