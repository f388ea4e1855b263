// Full time: the final whistle, then the end of the match by its kind.

#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_screen.h"

namespace quindaro {

void MatchScreen::FullTimeStep()
{
    if (Image8.widthTwips() != bar::kFullTime) return;
    RequestSound(g_, 10);
    switch (Spielart) {
    case 0:
        // The final score stays on the screen; the next-week button
        // evaluates the match.
        ShowEndOfMatch();
        break;
    case 4: ClubCupFullTime(); break;
    case 3: NationalTeamFullTime(); break;
    case 2: EuropeanFullTime(); break;
    case 1: NationalCupFullTime(); break;
    default: break;
    }
}

// The bookings of the other competitions come with their own steps; until
// then their matches end as a league match does.
void MatchScreen::ClubCupFullTime() { ShowEndOfMatch(); }
void MatchScreen::NationalTeamFullTime() { ShowEndOfMatch(); }
void MatchScreen::EuropeanFullTime() { ShowEndOfMatch(); }
void MatchScreen::NationalCupFullTime() { ShowEndOfMatch(); }

}  // namespace quindaro
