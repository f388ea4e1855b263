#include "career/season_screen.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "season/career_start.h"
#include "state/news.h"
#include "state/setup_choice.h"
#include "top/career_setup.h"

namespace quindaro {

void LoadSetUpLeagues(Game& g) { LoadSetUpWorld(g.rules()); }

// The rule starts the career; a career started is shown: the signing's
// news under the season's screen, both headers naming the player.
void StartCareer(Game& g, const SetupChoice& choice)
{
    if (StartCareer(g.rules(), choice) == CareerStart::Refused) return;
    ShowNews(g);
    g.mainFrame().ShowHeader();
    auto& season = *g.seasonScreen;
    season.ShowHeader();
    season.show();
}

}  // namespace quindaro
