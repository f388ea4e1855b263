// The winter break and the season end, at their league matchdays. The
// break's newspaper, the board's verdict, the salary and the transfer news
// come with the season's breaks; until then the winter break only sets the
// break screen's button, and the season end shows the final table and the
// best scorers with the button that starts the next season.

#include "career/league.h"
#include "game/game.h"
#include "week/weekly_cycle.h"

namespace quindaro {

bool IsWinterBreakMatchday(int lastTeamIndex, int matchday)
{
    return lastTeamIndex <= 9 ? matchday == 2 * lastTeamIndex + 1 : matchday == lastTeamIndex + 1;
}

void StartWinterBreak(Game& g)
{
    if (!IsWinterBreakMatchday(g.ver.lastTeamIndex, g.Form2->Spieltag)) return;
    g.saison->Command1.setCaption("Empezando la segunda parte de la temporada");
}

namespace {

void EndSeason(Game& g)
{
    auto& screen = *g.saison;
    screen.Command1.setCaption("Empezando las nuevas temporadas");
    ShowSeasonEndTables(g);
    screen.show();
}

}  // namespace

void EndSeasonSmallLeague(Game& g) { EndSeason(g); }

void EndSeasonLargeLeague(Game& g) { EndSeason(g); }

}  // namespace quindaro
