// The season end's first steps: the counters start again at zero, and the
// season's six titles go onto the title screen. Where the player's club
// took no part in a competition's end, its winner is drawn.

#include "season/season_titles.h"

#include <algorithm>

#include "career/list_rows.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_sheet.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "training/skills.h"

namespace quindaro {

namespace {

void zeroEntries(std::vector<int>& rows, int last, const char* what)
{
    for (int k = 0; k <= last; ++k) RowAt(rows, k, what) = 0;
}

// round(span × r): the two end entries are half as likely as the others.
int draw(Game& g, int span, bool reseed)
{
    if (reseed) g.random().randomize();
    return static_cast<int>(platform::roundHalfEven(span * g.random().next()));
}

// The player is player of the year with more than 30 goals in the season
// and a skill total above 410; otherwise one of the five best scorers.
std::string PlayerOfTheYear(Game& g)
{
    long long sum = 0;
    for (const int goals : g.career.record->goals) sum += goals;
    if (sum > 30 && SkillOf(g, Skill::Total) > 410) return g.career.profile->name;
    return RowAt(g.career.record->rankedNames, draw(g, 4, false), "Máximos goleadores");
}

// A European winner: the player's club when it is still in that cup,
// else the winner of a final it lost, else a club of the pool drawn.
void EuropeanWinner(Game& g, std::string& winner, EuropeanRun run, int firstEntry)
{
    if (g.career.runs->european == run) {
        winner = g.career.profile->club;
    } else if (winner.empty()) {
        winner = RowAt(g.career.pools->europeanClubs.names, draw(g, 6, true) + firstEntry, "bombo europeo");
    }
}

void CupWinner(Game& g, std::string& winner)
{
    const std::string& club = g.career.profile->club;
    if (g.career.runs->cup == CupRun::StillIn) {
        winner = club;
        return;
    }
    if (!winner.empty()) return;
    // Never the player's own club: it is out of the cup.
    do {
        winner = RowAt(g.career.league->cupClubs, draw(g, 16, true), "clubes de la copa");
    } while (winner == club);
}

}  // namespace

void ResetSeasonCounters(Game& g)
{
    g.career.nextMatch->matchday = 0;
    g.career.cups->cupRound = 0;
    g.career.cups->inCup = 1;
    g.career.cups->europeanRound = 0;
    g.career.cups->inEurope = 1;
    g.career.sheet->round = 0;
    // The ranking and the table keep their order, with nothing counted.
    for (auto* goals : {&g.career.record->scorerGoals, &g.career.record->rankedGoals}) {
        std::fill(goals->begin(), goals->end(), 0);
    }
    zeroEntries(g.career.leagueTable->points, g.career.world->lastClubRow, "puntos");
    zeroEntries(g.career.leagueTable->tablePoints, g.career.world->lastClubRow, "puntos de la clasificación");
}

void DecideSeasonTitles(Game& g)
{
    auto& titles = *g.career.titles;
    titles.topScorer = RowAt(g.career.record->rankedNames, 0, "Máximos goleadores");
    titles.playerOfTheYear = PlayerOfTheYear(g);
    titles.champion = RowAt(g.career.leagueTable->tableClubs, 0, "clasificación");
    EuropeanWinner(g, titles.championsLeague, EuropeanRun::ChampionsLeague, 0);
    EuropeanWinner(g, titles.uefaCup, EuropeanRun::UefaCup, 6);
    CupWinner(g, titles.cupWinner);
}

}  // namespace quindaro
