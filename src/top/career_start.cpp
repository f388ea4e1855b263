#include "career/league.h"
#include "career/league_files.h"
#include "career/season_screen.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "season/career_start.h"
#include "state/news.h"
#include "state/setup_choice.h"
#include "state/world.h"
#include "top/career_setup.h"

namespace quindaro {

void LoadSetUpLeagues(Game& g) { LoadSetUpWorld(g.rules()); }

void ChooseDefaultLeague(Game& g) { ChooseDefaultLeague(g.rules()); }

void ChooseLeague(Game& g, int flag)
{
    SetupChoice& choice = g.setup->choice;
    choice.country = std::string(kLeagueCountries[static_cast<std::size_t>(flag)].text);
    choice.clubRow.reset();
    LoadLeague(g.rules(), choice.country);
}

void ChooseNation(Game& g, int flag)
{
    const Nation& n = kNations[static_cast<std::size_t>(flag)];
    g.setup->choice.nation = n.number;
    g.setup->choice.american = n.american != 0;
}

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
