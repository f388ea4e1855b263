// The season's titles on the score page at the season start, and the
// European place a cup title earns the club.

#include "season/season_trophies.h"

#include "game/career.h"
#include "season/european_places.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "training/career_score.h"

namespace quindaro {

void CountSeasonTitles(Career& career)
{
    const auto& titles = *career.titles;
    const std::string& player = career.profile->name;
    const std::string& club = career.profile->club;
    const struct {
        const std::string& holder;
        const std::string& who;
        Trophy trophy;
        int points;
    } kTitles[] = {
        {titles.topScorer, player, Trophy::TopScorer, 80}, {titles.playerOfTheYear, player, Trophy::PlayerOfTheYear, 50},
        {titles.champion, club, Trophy::League, 30},       {titles.cupWinner, club, Trophy::Cup, 20},
        {titles.uefaCup, club, Trophy::UefaCup, 25},       {titles.championsLeague, club, Trophy::ChampionsLeague, 35},
    };
    for (const auto& t : kTitles) {
        if (t.holder == t.who) BookTrophy(*career.score, t.trophy, t.points);
    }
    // With a move pending the new club's place is settled with the move.
    if (career.seasonBreak->newClub.empty()) GrantTitlePlaces(career, club);
    career.runs->championsPointsShown = false;
}

}  // namespace quindaro
