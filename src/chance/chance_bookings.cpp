/*
 * Books what a chance in a match does to the career. It covers the player's goal in the week's
 * count, the season and career counters, the sheet and the score points. It also covers the rating
 * moves for teammate goals, an angered coach and a substitution, and the match's chance count. The
 * running match's kind picks the counter column. Once OpenPlayerChance has turned a club-cup kind
 * into the European one, the goal books under Europe.
 */
#include "chance/chance_bookings.h"

#include <string>

#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/counter_column.h"
#include "state/counter_row.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/score.h"

namespace quindaro {

namespace {
// The counters' column of the running match, whether or not the chance has
// already turned the club cup's kind into the European one.
CompetitionColumn CheckedCounterRow(MatchKind kind)
{
    const int row = CounterRow(kind);
    // Any row outside the league to national columns throws GameError with the row number, so the
    // casts below index only those four columns.
    if (row < kLeagueColumn || row > kNationalColumn) {
        throw platform::GameError("Tipo de partido no válido para un gol: " + std::to_string(row));
    }
    return static_cast<CompetitionColumn>(row);
}
}  // namespace

void OpenPlayerChance(Career& c)
{
    // Only the club-cup kind changes, so a second call changes nothing more.
    if (c.week->kind == MatchKind::ClubCup) c.week->kind = MatchKind::EuropeanCup;
}

int CountPlayerGoal(Rules& r)
{
    Career& c = r.career;
    // The week's count goes up before it is returned, so the week's first goal returns 1.
    c.week->playerGoals = static_cast<std::int16_t>(c.week->playerGoals + 1);
    auto& record = *c.record;
    const CompetitionColumn column = CheckedCounterRow(c.week->kind);
    const auto k = static_cast<std::size_t>(column);
    // The goal is counted in both the season's and the career's counters for the same column.
    CountOn(record.goals[k]);
    CountOn(record.careerGoals[k]);
    ++c.sheet->ownGoals;

    // The score points are added to the value as it stands.
    auto& goalPoints = c.score->goals;
    // Each goal adds 1 point in league or cup, 3 in Europe and 5 for the national team.
    switch (column) {
    case kLeagueColumn: goalPoints[kLeagueColumn] += 1; break;
    case kCupColumn: goalPoints[kCupColumn] += 1; break;
    case kEuropeColumn: goalPoints[kEuropeColumn] += 3; break;
    case kNationalColumn: {
        goalPoints[kNationalColumn] += 5;
        auto& random = r.random;
        random.randomize();
        // A draw of 0.9 gives 0.6, which rounds to +1, while a draw of 0.5 gives 0.2, which rounds
        // to 0. The rating is not clamped here.
        record.nationalCoach += static_cast<int>(platform::roundHalfEven(random.next() - 0.3));
        break;
    }
    }
    return c.week->playerGoals;
}

void CountTeammateGoal(Career& c)
{
    // Outside national matches a teammate's goal pleases fans and club coach, and in them only the
    // national coach.
    if (c.week->kind != MatchKind::NationalTeam) {
        RateChance(c, {.fans = 1, .coach = 1});
    } else {
        RateChance(c, {.nationalCoach = 1});
    }
    ++c.sheet->ownGoals;
}

void RateChance(Career& c, RatingMove move)
{
    // The press rating never moves here.
    c.record->fans += move.fans;
    c.record->coach += move.coach;
    c.record->nationalCoach += move.nationalCoach;
}

void AngerCoach(Career& c)
{
    // The national coach loses a point in a national match, and the club coach otherwise.
    auto& record = *c.record;
    (c.week->kind == MatchKind::NationalTeam ? record.nationalCoach : record.coach) -= 1;
}

// Chances are kept as a 16-bit count. Giving one away lowers it by one, and a dive penalty raises
// it by one.
void GiveChanceAway(Career& c) { c.match->chances = static_cast<std::int16_t>(c.match->chances - 1); }

void CountDivePenalty(Career& c) { c.match->chances = static_cast<std::int16_t>(c.match->chances + 1); }

void SubstitutePlayer(Career& c)
{
    c.sheet->lineUp = LineUpStatus::Substituted;
    auto& record = *c.record;
    // A substitution costs one point on each of the four ratings, the press included.
    for (int* rating : {&record.fans, &record.coach, &record.nationalCoach, &record.press}) *rating -= 1;
}

}  // namespace quindaro
