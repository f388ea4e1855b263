// The next league match: the matchday moves on and the club meets the
// league's clubs in season order, round after round, leaving itself out.

#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/career.h"
#include "platform/text.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;

namespace {

// The week's opponent: row `row` of the season order, or `fallback` when
// that row is the own club (from then on the round has passed it).
void PickOpponent(Career& career, int row, int fallback)
{
    const ClubRows& season = career.leagueTable->seasonOrder;
    auto& next = *career.nextMatch;
    auto pick = [&](int x) {
        next.opponent = RowOrEmpty(season.names, x);
        next.opponentStrength = StrengthAt(season.strengths, x);
    };
    pick(row);
    if (next.opponent == next.ownSide) {
        pick(fallback);
        career.cycle->fixtureShift = 0;
    }
}

// Ten clubs: four rounds of n matchdays; from the second round on the
// shift starts again at each round's first matchday.
void PickSmallLeague(Career& career, int m, int n)
{
    auto& a = career.cycle->fixtureShift;
    const int rounds = calendar::Rounds(n);
    for (int round = 0; round < rounds; ++round) {
        const int first = calendar::RoundStart(n, round);
        // The last round runs on to the press that ends the season.
        const int end = round + 1 < rounds ? calendar::RoundStart(n, round + 1) : calendar::LastMatchday(n) + 1;
        if (m < first || m >= end) continue;
        if (round > 0 && m == first) a = 1;
        const int k = m - (first - 1);
        PickOpponent(career, k - a, k);
        return;
    }
}

// More than ten clubs: two rounds of one matchday per other club; the
// shift starts at the first round's last matchday.
void PickLargeLeague(Career& career, int m, int n)
{
    auto& a = career.cycle->fixtureShift;
    const int second = calendar::RoundStart(n, 1);
    if (m >= 1 && m < second) {
        PickOpponent(career, m - a, m);
        if (m == second - 1) a = 1;
    } else if (m >= second && m <= calendar::LastMatchday(n)) {
        PickOpponent(career, m - n - a, m - n);
    }
}

}  // namespace

bool ScheduleLeagueMatch(Career& career)
{
    career.week->matchday = static_cast<std::int16_t>(career.week->matchday + 1);
    if (career.cycle->specialMatchThisWeek == 1) return false;
    // After a cup, European or national-team week the matchday it left
    // unused comes now.
    auto& next = *career.nextMatch;
    if (next.kind != NextMatchKind::League) career.week->matchday = static_cast<std::int16_t>(career.week->matchday - 1);

    const int m = career.week->matchday;
    career.match->kickOffOffered = true;
    career.sheet->round = m;
    next.matchday = m;
    career.sheet->competition = NextMatchKind::League;
    next.kind = NextMatchKind::League;
    career.sheet->clearScore();

    const int n = career.world->lastClubRow;
    if (calendar::IsSmallLeague(n)) {
        PickSmallLeague(career, m, n);
    } else {
        PickLargeLeague(career, m, n);
    }
    return true;
}

}  // namespace quindaro
