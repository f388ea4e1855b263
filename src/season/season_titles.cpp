// The season end's first steps: the counters start again at zero, and the
// season's six titles go onto the title screen. Where the player's club
// took no part in a competition's end, its winner is drawn.

#include "season/season_titles.h"

#include <algorithm>

#include "career/list_rows.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_sheet.h"
#include "state/next_match.h"
#include "state/skill.h"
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
int draw(Rules& r, int span, bool reseed)
{
    if (reseed) r.random.randomize();
    return static_cast<int>(platform::roundHalfEven(span * r.random.next()));
}

// The player is player of the year with more than 30 goals in the season
// and a skill total above 410; otherwise one of the five best scorers.
std::string PlayerOfTheYear(Rules& r)
{
    long long sum = 0;
    for (const int goals : r.career.record->goals) sum += goals;
    if (sum > 30 && SkillOf(r.career, Skill::Total) > 410) return r.career.profile->name;
    return RowAt(r.career.record->rankedNames, draw(r, 4, false), "Máximos goleadores");
}

// A European winner: the player's club when it is still in that cup,
// else the winner of a final it lost, else a club of the pool drawn.
void EuropeanWinner(Rules& r, std::string& winner, EuropeanRun run, int firstEntry)
{
    if (r.career.runs->european == run) {
        winner = r.career.profile->club;
    } else if (winner.empty()) {
        winner = RowAt(r.career.pools->europeanClubs.names, draw(r, 6, true) + firstEntry, "bombo europeo");
    }
}

void CupWinner(Rules& r, std::string& winner)
{
    const std::string& club = r.career.profile->club;
    if (r.career.runs->cup == CupRun::StillIn) {
        winner = club;
        return;
    }
    if (!winner.empty()) return;
    // Never the player's own club: it is out of the cup.
    do {
        winner = RowAt(r.career.league->cupClubs, draw(r, 16, true), "clubes de la copa");
    } while (winner == club);
}

}  // namespace

void ResetSeasonCounters(Career& career)
{
    career.nextMatch->matchday = 0;
    career.cups->cupRound = 0;
    career.cups->inCup = 1;
    career.cups->europeanRound = 0;
    career.cups->inEurope = 1;
    career.sheet->round = 0;
    // The ranking and the table keep their order, with nothing counted.
    for (auto* goals : {&career.record->scorerGoals, &career.record->rankedGoals}) {
        std::fill(goals->begin(), goals->end(), 0);
    }
    zeroEntries(career.leagueTable->points, career.world->lastClubRow, "puntos");
    zeroEntries(career.leagueTable->tablePoints, career.world->lastClubRow, "puntos de la clasificación");
}

void DecideSeasonTitles(Rules& r)
{
    auto& titles = *r.career.titles;
    titles.topScorer = RowAt(r.career.record->rankedNames, 0, "Máximos goleadores");
    titles.playerOfTheYear = PlayerOfTheYear(r);
    titles.champion = RowAt(r.career.leagueTable->tableClubs, 0, "clasificación");
    EuropeanWinner(r, titles.championsLeague, EuropeanRun::ChampionsLeague, 0);
    EuropeanWinner(r, titles.uefaCup, EuropeanRun::UefaCup, 6);
    CupWinner(r, titles.cupWinner);
}

}  // namespace quindaro
