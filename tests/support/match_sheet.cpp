#include "support/match_sheet.h"

#include "career/season_words.h"
#include "game/game.h"
#include "game/match_words.h"
#include "state/match_sheet.h"
#include "support/national_words.h"

namespace testing_support {

quindaro::LineUpStatus LineUpNamed(std::string_view w) { return KeptValue(quindaro::kLineUpWords, w); }

void SetLineUp(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->lineUp = LineUpNamed(w);
    g.showMatchSheet();
}

void SetVenue(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->venue = KeptValue(quindaro::kSheetVenueWords, w);
    g.showMatchSheet();
}

void SetScore(quindaro::Game& g, int own, int opponent)
{
    g.career.sheet->ownGoals = own;
    g.career.sheet->opponentGoals = opponent;
    g.showMatchSheet();
}

void SetCompetition(quindaro::Game& g, std::string_view w)
{
    g.career.sheet->competition = KeptValue(quindaro::kNextMatchKindWords, w);
    g.showMatchSheet();
}

void SetRound(quindaro::Game& g, int round)
{
    g.career.sheet->round = round;
    g.showMatchSheet();
}

void SetOwnSide(quindaro::Game& g, const std::string& side)
{
    g.career.sheet->ownSide = side;
    g.showMatchSheet();
}

void SetOpponent(quindaro::Game& g, const std::string& side)
{
    g.career.sheet->opponent = side;
    g.showMatchSheet();
}

// A strength as the next-match record writes it: a number, "-" or "".
void SetOwnStrength(quindaro::Game& g, const std::string& strength)
{
    g.career.sheet->ownStrength = quindaro::StrengthOf(strength);
    g.showMatchSheet();
}

void SetOpponentStrength(quindaro::Game& g, const std::string& strength)
{
    g.career.sheet->opponentStrength = quindaro::StrengthOf(strength);
    g.showMatchSheet();
}

}  // namespace testing_support
