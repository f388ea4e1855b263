// The season's titles on the score page at the season start, and the
// European place a cup title earns the club.

#include "game/game.h"
#include "season/european_places.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "training/career_score_screen.h"

namespace quindaro {

void CountSeasonTitles(Game& g)
{
    const auto& titles = g.career.titles;
    auto& score = *g.Form6;
    const std::string& player = g.career.profile.name;
    const std::string& club = g.career.profile.club;
    const struct {
        const std::string& holder;
        const std::string& who;
        platform::ControlArray<platform::Label>& pair;
        int points;
    } kTitles[] = {
        {titles.topScorer, player, score.konig, 80}, {titles.playerOfTheYear, player, score.fuja, 50},
        {titles.champion, club, score.meis, 30},     {titles.cupWinner, club, score.pok, 20},
        {titles.uefaCup, club, score.uefa, 25},      {titles.championsLeague, club, score.champ, 35},
    };
    for (const auto& t : kTitles) {
        if (t.holder == t.who) BookTrophy(t.pair, t.points);
    }
    // With a move pending the new club's place is settled with the move.
    if (g.saison->veralt.empty()) GrantTitlePlaces(g, club);
    g.career.runs.championsPointsShown = false;
}

}  // namespace quindaro
