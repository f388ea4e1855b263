// The national cup and the European cups in their weeks: on a fixed league
// matchday the club's next tie is drawn and set as the week's match, in
// place of the league match.

#include <array>
#include <string>
#include <vector>

#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

namespace {

// One cup round, drawn after its matchday of the calendar: the draw
// r * scale rounded + offset into the cup field, and how many beaten clubs
// it must avoid.
struct CupRoundDraw {
    int scale;
    int offset;
    int beatenChecked;
};

constexpr std::array<CupRoundDraw, calendar::kCupDrawMatchdays.size()> kCupRoundDraws = {{
    {34, 10, 0},
    {20, 12, 1},
    {15, 6, 2},
    {18, 0, 3},
    {15, 0, 4},
    {10, 0, 5},
}};

// The European pool is drawn from entries 0 to 24.
constexpr int kEuropeanDrawScale = 24;
// Earlier European opponents the draw avoids.
constexpr int kEuropeanMetChecked = 6;

// A fresh draw after reseeding: r * scale rounded half to even.
int DrawRow(Game& g, int scale)
{
    g.random().randomize();
    return static_cast<int>(roundHalfEven(g.random().next() * scale));
}

// The opponent at entry i of a pool into the next-match record.
void TakeOpponent(Game& g, const std::vector<std::string>& names, const std::vector<int>& strengths, int i)
{
    auto& next = *g.career.nextMatch;
    next.opponent = RowOrEmpty(names, i);
    next.opponentStrength = StrengthAt(strengths, i);
}

// True when the drawn name stands in entries 0 .. count-1 of `met`.
bool AlreadyMet(const std::vector<std::string>& met, int count, const std::string& name)
{
    for (int e = 0; e < count; ++e) {
        if (RowAt(met, e, "rivales") == name) return true;
    }
    return false;
}

void FlipVenue(Game& g)
{
    auto& venue = g.career.nextMatch->venue;
    venue = venue == Venue::Home ? Venue::Away : Venue::Home;
}

}  // namespace

void ScheduleCupMatch(Game& g)
{
    auto& league = *g.career.league;
    g.career.week->kind = MatchKind::League;
    const CupRoundDraw* round = nullptr;
    for (std::size_t k = 0; k < kCupRoundDraws.size(); ++k) {
        if (calendar::kCupDrawMatchdays[k] == g.career.week->matchday) round = &kCupRoundDraws[k];
    }
    if (round == nullptr || g.career.cups->inCup != 1) return;

    FlipVenue(g);
    g.career.week->kind = MatchKind::Cup;
    g.career.cycle->specialMatchThisWeek = 1;
    g.career.cups->cupRound = static_cast<std::int16_t>(g.career.cups->cupRound + 1);
    g.career.match->kickOffOffered = true;
    g.career.sheet->round = g.career.cups->cupRound;
    auto& next = *g.career.nextMatch;
    next.kind = NextMatchKind::Cup;
    g.career.sheet->competition = next.kind;
    next.matchday = g.career.cups->cupRound;

    const std::string own = next.ownSide;
    for (;;) {
        int i = DrawRow(g, round->scale) + round->offset;
        TakeOpponent(g, league.cupClubs, league.cupStrengths, i);
        // The own club drawn: the next entry plays instead.
        if (next.opponent == own) TakeOpponent(g, league.cupClubs, league.cupStrengths, ++i);
        if (!AlreadyMet(g.career.runs->cupRivals, round->beatenChecked, next.opponent)) break;
    }
    g.career.sheet->clearScore();
}

void ScheduleEuropeanMatch(Game& g)
{
    const ClubRows& europe = g.career.pools->europeanClubs;
    if (g.career.cups->inEurope != 1) return;
    if (g.career.runs->european == EuropeanRun::NotQualified) return;

    // Past the calendar's last European matchday no tie falls due.
    const int next = g.career.cups->nextEuropeanMatchday;
    const auto& days = calendar::kEuropeanMatchdays;
    const bool tieDue = next >= 0 && next < static_cast<int>(days.size()) &&
                        days[static_cast<std::size_t>(next)] == g.career.week->matchday;
    if (tieDue) {
        g.career.match->secondLegsDue = 1;
        g.career.cups->nextEuropeanMatchday = static_cast<std::int16_t>(g.career.cups->nextEuropeanMatchday + 1);
        g.career.week->kind = MatchKind::EuropeanCup;
        g.career.cycle->specialMatchThisWeek = 1;
        g.career.cups->europeanRound = static_cast<std::int16_t>(g.career.cups->europeanRound + 1);
        g.career.match->kickOffOffered = true;
        g.career.sheet->round = g.career.cups->europeanRound;
        auto& next = *g.career.nextMatch;
        const bool champions = g.career.runs->european == EuropeanRun::ChampionsLeague;
        next.kind = champions ? NextMatchKind::ChampionsLeague : NextMatchKind::UefaCup;
        g.career.sheet->competition = next.kind;
        next.matchday = g.career.cups->europeanRound;

        for (;;) {
            int i = DrawRow(g, kEuropeanDrawScale);
            TakeOpponent(g, europe.names, europe.strengths, i);
            if (next.opponent == next.ownSide) TakeOpponent(g, europe.names, europe.strengths, ++i);
            if (AlreadyMet(g.career.runs->europeanRivals, kEuropeanMetChecked, next.opponent)) continue;
            if (next.ownSide == next.opponent) continue;
            break;
        }
    }
    g.career.sheet->clearScore();
}

}  // namespace quindaro
