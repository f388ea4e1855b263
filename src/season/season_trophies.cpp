// The season's titles on the score page at the season start, and the
// European place a cup title earns the club.

#include "game/game.h"
#include "season/european_places.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"
#include "training/career_score_screen.h"

namespace quindaro {

void CountSeasonTitles(Game& g)
{
    auto& titles = *g.titel;
    auto& score = *g.Form6;
    const std::string& player = g.career.profile.name;
    const std::string& club = g.career.profile.club;
    const struct {
        const platform::Label& holder;
        const std::string& who;
        platform::ControlArray<platform::Label>& pair;
        int points;
    } kTitles[] = {
        {titles.ttor, player, score.konig, 80}, {titles.tfu, player, score.fuja, 50},
        {titles.tme, club, score.meis, 30},     {titles.tpo, club, score.pok, 20},
        {titles.tue, club, score.uefa, 25},     {titles.tch, club, score.champ, 35},
    };
    for (const auto& t : kTitles) {
        if (t.holder.caption() == t.who) BookTrophy(t.pair, t.points);
    }
    // With a move pending the new club's place is settled with the move.
    if (g.saison->veralt.empty()) GrantTitlePlaces(g, club);
    g.career.runs.championsPointsShown = false;
}

}  // namespace quindaro
