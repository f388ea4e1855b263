// The national cup and the European cups in their weeks: on a fixed league
// matchday the club's next tie is drawn and set as the week's match, in
// place of the league match.

#include <array>
#include <string>
#include <vector>

#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/rules.h"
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
int DrawRow(Rules& r, int scale)
{
    r.random.randomize();
    return static_cast<int>(roundHalfEven(r.random.next() * scale));
}

// The opponent at entry i of a pool into the next-match record.
void TakeOpponent(Career& c, const std::vector<std::string>& names, const std::vector<int>& strengths, int i)
{
    auto& next = *c.nextMatch;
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

void FlipVenue(Career& c)
{
    auto& venue = c.nextMatch->venue;
    venue = venue == Venue::Home ? Venue::Away : Venue::Home;
}

// The competition's next round, counted on in `round`, set as the week's
// match in place of the league's.
void SetTie(Career& career, MatchKind kind, NextMatchKind competition, std::int16_t& round)
{
    career.week->kind = kind;
    career.cycle->specialMatchThisWeek = 1;
    round = static_cast<std::int16_t>(round + 1);
    career.match->kickOffOffered = true;
    career.sheet->round = round;
    career.nextMatch->kind = competition;
    career.sheet->competition = competition;
    career.nextMatch->matchday = round;
}

}  // namespace

void ScheduleCupMatch(Rules& r)
{
    auto& league = *r.career.league;
    r.career.week->kind = MatchKind::League;
    const CupRoundDraw* round = nullptr;
    for (std::size_t k = 0; k < kCupRoundDraws.size(); ++k) {
        if (calendar::kCupDrawMatchdays[k] == r.career.week->matchday) round = &kCupRoundDraws[k];
    }
    if (round == nullptr || r.career.cups->inCup != 1) return;

    FlipVenue(r.career);
    SetTie(r.career, MatchKind::Cup, NextMatchKind::Cup, r.career.cups->cupRound);
    auto& next = *r.career.nextMatch;

    const std::string own = next.ownSide;
    for (;;) {
        int i = DrawRow(r, round->scale) + round->offset;
        TakeOpponent(r.career, league.cupClubs, league.cupStrengths, i);
        // The own club drawn: the next entry plays instead.
        if (next.opponent == own) TakeOpponent(r.career, league.cupClubs, league.cupStrengths, ++i);
        if (!AlreadyMet(r.career.runs->cupRivals, round->beatenChecked, next.opponent)) break;
    }
    r.career.sheet->clearScore();
}

void ScheduleEuropeanMatch(Rules& r)
{
    const ClubRows& europe = r.career.pools->europeanClubs;
    if (r.career.cups->inEurope != 1) return;
    if (r.career.runs->european == EuropeanRun::NotQualified) return;

    // Past the calendar's last European matchday no tie falls due.
    const int next = r.career.cups->nextEuropeanMatchday;
    const auto& days = calendar::kEuropeanMatchdays;
    const bool tieDue = next >= 0 && next < static_cast<int>(days.size()) &&
                        days[static_cast<std::size_t>(next)] == r.career.week->matchday;
    if (tieDue) {
        r.career.match->secondLegsDue = 1;
        r.career.cups->nextEuropeanMatchday = static_cast<std::int16_t>(r.career.cups->nextEuropeanMatchday + 1);
        const bool champions = r.career.runs->european == EuropeanRun::ChampionsLeague;
        SetTie(r.career, MatchKind::EuropeanCup, champions ? NextMatchKind::ChampionsLeague : NextMatchKind::UefaCup,
               r.career.cups->europeanRound);
        auto& next = *r.career.nextMatch;

        for (;;) {
            int i = DrawRow(r, kEuropeanDrawScale);
            TakeOpponent(r.career, europe.names, europe.strengths, i);
            if (next.opponent == next.ownSide) TakeOpponent(r.career, europe.names, europe.strengths, ++i);
            if (AlreadyMet(r.career.runs->europeanRivals, kEuropeanMetChecked, next.opponent)) continue;
            if (next.ownSide == next.opponent) continue;
            break;
        }
    }
    r.career.sheet->clearScore();
}

}  // namespace quindaro
