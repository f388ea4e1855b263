// The rest of the league's week: the clubs meet in pairs, each pair's
// result drawn from both strengths and the home side, the player's own
// match booked by its score; the points are added and the table is rebuilt
// in points order. A lost cup or European match ends that run.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "career/list_rows.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "week/league_pairs.h"
#include "week/weekly_cycle.h"

namespace quindaro {

namespace {

// A match's scale: a draw spreads over 67 steps; the home side wins from
// step 40 on and draws from 27, so two equal clubs on neutral ground win,
// draw and lose 27, 13 and 27 steps in 67. Playing at home is worth 4 steps
// and each point of strength between the two clubs nine tenths of a step:
// against a field of the league's average a club of 100 wins about as often
// as it did when every club drew its week alone.
constexpr double kSteps = 67;
constexpr double kHomeWins = 40;
constexpr double kHomeDraws = 27;
constexpr double kHomeSteps = 4;
constexpr double kStepsPerStrength = 0.9;

// The other side's points of a match whose one side took `points`.
int OtherSide(int points) { return points == 1 ? 1 : 3 - points; }

// One club while its matchday's table is built: its name and points.
struct TableEntry {
    std::string name;
    std::int16_t points = 0;
};
// The work table holds 20 clubs, the largest league.
using WorkTable = std::array<TableEntry, 20>;

int RowNamed(const WorkTable& scratch, int last, const std::string& name, int besides)
{
    for (int k = 0; k <= last; ++k) {
        if (k != besides && scratch[static_cast<std::size_t>(k)].name == name) return k;
    }
    return -1;
}

// The player's club met `opponent` where the round had it meet another:
// the two clubs left without a match meet each other instead, so every club
// still plays once.
void MeetInRound(std::vector<LeaguePair>& pairs, int own, int opponent)
{
    auto holding = [&](int row) {
        return std::find_if(pairs.begin(), pairs.end(),
                            [row](const LeaguePair& p) { return p.home == row || p.away == row; });
    };
    const auto ownPair = holding(own);
    const auto otherPair = holding(opponent);
    if (ownPair == pairs.end() || otherPair == pairs.end() || ownPair == otherPair) return;
    int& partner = ownPair->home == own ? ownPair->away : ownPair->home;
    int& seat = otherPair->home == opponent ? otherPair->home : otherPair->away;
    std::swap(partner, seat);
}

// Books the league's matchday: each club's result of the round added to its
// points, then the table rebuilt by points. `ownResult` is the player's
// club's points by the score of its match.
//
// Draws: one per match that the game decides, in the order of the round's
// pairs, each after a reseed: clubs / 2 - 1 when the player's club is in
// the league (4, 8 or 9 for 10, 18 or 20 clubs), clubs / 2 when it is not.
void PlayLeagueRound(Rules& r, WorkTable& scratch, int last, int ownResult)
{
    auto& table = *r.career.leagueTable;

    const int own = RowNamed(scratch, last, r.career.sheet->ownSide, -1);
    const int opponent = own < 0 ? -1 : RowNamed(scratch, last, r.career.sheet->opponent, own);
    // Any club can anchor the round when the player's is not in the league.
    std::vector<LeaguePair> pairs = LeagueRoundPairs(last + 1, own < 0 ? last : own, r.career.week->matchday);
    if (opponent >= 0) MeetInRound(pairs, own, opponent);

    std::array<int, 20> result{};
    for (const LeaguePair& p : pairs) {
        int home = 0;
        if (p.home == own) {
            home = ownResult;
        } else if (p.away == own) {
            home = OtherSide(ownResult);
        } else {
            r.random.randomize();
            const auto& strengths = table.seasonOrder.strengths;
            home = PairedLeagueResult(RowOrEmpty(strengths, p.home), RowOrEmpty(strengths, p.away),
                                      r.random.next());
        }
        result[static_cast<std::size_t>(p.home)] = home;
        result[static_cast<std::size_t>(p.away)] = OtherSide(home);
    }

    table.tableClubs.clear();
    table.tablePoints.clear();
    for (int k = 0; k <= last; ++k) {
        const long long points = static_cast<long long>(RowOrEmpty(table.points, k)) + result[static_cast<std::size_t>(k)];
        WriteRow(table.points, k, static_cast<int>(points));
        scratch[static_cast<std::size_t>(k)].points =
            static_cast<std::int16_t>(std::clamp<long long>(points, INT16_MIN, INT16_MAX));
    }
    // Most points first; clubs level on points keep their season order.
    std::array<int, std::tuple_size_v<WorkTable>> order{};
    for (int k = 0; k <= last; ++k) order[static_cast<std::size_t>(k)] = k;
    std::stable_sort(order.begin(), order.begin() + last + 1, [&](int x, int y) {
        return scratch[static_cast<std::size_t>(x)].points > scratch[static_cast<std::size_t>(y)].points;
    });
    for (int k = 0; k <= last; ++k) {
        const auto& entry = scratch[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        table.tablePoints.push_back(entry.points);
        table.tableClubs.push_back(entry.name);
    }
}

}  // namespace

int PairedLeagueResult(double homeStrength, double awayStrength, double r)
{
    const double x = r * kSteps + kHomeSteps + (homeStrength - awayStrength) * kStepsPerStrength;
    if (x >= kHomeWins) return 3;
    if (x >= kHomeDraws) return 1;
    return 0;
}

void SimulateLeagueRound(Rules& r)
{
    WorkTable scratch;
    const int last = std::min<int>(r.career.world->lastClubRow, static_cast<int>(scratch.size()) - 1);

    // A week with a rival: his strength is known.
    if (r.career.sheet->opponentStrength.known != RecordStrength::Known::NotYet) {
        const auto& clubs = r.career.leagueTable->seasonOrder.names;
        for (int k = 0; k <= last; ++k) scratch[static_cast<std::size_t>(k)].name = RowOrEmpty(clubs, k);

        const long long own = r.career.sheet->ownGoals;
        const long long other = r.career.sheet->opponentGoals;
        // A defeat ends a cup or European run whatever the matchday.
        if (other > own) {
            if (r.career.week->kind == MatchKind::Cup) r.career.cups->inCup = 0;
            if (r.career.week->kind == MatchKind::EuropeanCup && (r.career.runs->european != EuropeanRun::ChampionsLeague || r.career.cups->europeanRound > 3)) {
                r.career.cups->inEurope = 0;
                r.career.runs->european = EuropeanRun::NotQualified;
            }
        }

        if (r.career.week->matchday != 0) {
            if (r.career.week->kind == MatchKind::Cup && other <= own) r.career.cups->inCup = other < own ? 1 : 0;
            if (r.career.week->kind == MatchKind::League) PlayLeagueRound(r, scratch, last, other > own ? 0 : (other == own ? 1 : 3));
        }
    }
}

}  // namespace quindaro
