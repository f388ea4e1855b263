// The national team in the league calendar: friendlies and, in a
// qualification season, qualifiers after the calendar's matchdays. A
// call-up draw on the player's level decides whether he plays; a qualifier
// without him gets its points drawn at once. After the calendar's verdict
// matchday the qualification is judged.

#include <array>
#include <string>
#include <string_view>

#include "career/list_rows.h"
#include "career/national_team.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "game/national_words.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

namespace {
// «a la Eurocopa», «al Mundial»: the pass leads to the tournament.
std::string PassTo(std::string_view tournament)
{
    if (tournament.starts_with("el ")) return "al " + std::string(tournament.substr(3));
    return "a " + std::string(tournament);
}


enum class Pool { World, Continental };

// One national match day: what is played, its number, the pool, the row
// drawn (r * scale rounded + offset), and for a qualifier the points draw
// (r * pointsScale rounded + pointsOffset) of a day without the player.
struct NationalMatchDay {
    bool qualifier;
    int number;
    Pool pool;
    int scale, offset;
    bool stepRepeats;  // the step past the own nation repeats until the names differ
    int pointsScale, pointsOffset;
};

// The friendlies and the qualifiers in the order of their matchdays in
// the calendar.
constexpr std::array<NationalMatchDay, calendar::kFriendlyMatchdays.size()> kFriendlies = {{
    {false, 1, Pool::World, 53, 0, true, 0, 0},
    {false, 2, Pool::World, 30, 0, false, 0, 0},
}};
constexpr std::array<NationalMatchDay, calendar::kQualifierMatchdays.size()> kQualifiers = {{
    {true, 1, Pool::Continental, 10, 14, false, 3, 1},
    {true, 2, Pool::Continental, 10, 10, false, 3, 1},
    {true, 3, Pool::Continental, 10, 0, false, 4, 0},
}};

// Points of a qualifier day played without the player, by the drawn q.
constexpr std::array<int, 5> kSimulatedQualifierPoints = {0, 1, 3, 4, 6};

template <std::size_t N>
const NationalMatchDay* DayOf(const std::array<NationalMatchDay, N>& days, const std::array<int, N>& matchdays,
                              int matchday)
{
    for (std::size_t k = 0; k < N; ++k) {
        if (matchdays[k] == matchday) return &days[k];
    }
    return nullptr;
}

// A qualification season's qualifier takes its matchday before a friendly.
const NationalMatchDay* MatchDayFor(int matchday, bool qualificationSeason)
{
    if (qualificationSeason) {
        if (const auto* day = DayOf(kQualifiers, calendar::kQualifierMatchdays, matchday)) return day;
    }
    return DayOf(kFriendlies, calendar::kFriendlyMatchdays, matchday);
}

double Draw(Rules& r)
{
    r.random.randomize();
    return r.random.next();
}

const ClubRows& PoolOf(const Career& c, Pool pool)
{
    const auto& pools = *c.pools;
    if (pool == Pool::World) return pools.worldNations;
    if (c.world->americanNation == 1) return pools.americanNations;
    return pools.europeanNations;
}

// The opponent at `row` of the pool into the record and the national
// screen's next opponent.
void TakeNationalOpponent(Career& c, const ClubRows& pool, int row)
{
    auto& next = *c.nextMatch;
    auto& national = *c.nationalTeam;
    next.opponent = RowOrEmpty(pool.names, row);
    next.opponentStrength = StrengthAt(pool.strengths, row);
    national.opponent = next.opponent;
    national.opponentStrength = StrengthText(next.opponentStrength);
}

// The national match is set as the week's match: texts, opponent, the
// nation as the own side.
void SetNationalMatch(Rules& r, const NationalMatchDay& day)
{
    auto& next = *r.career.nextMatch;
    auto& national = *r.career.nationalTeam;
    if (!day.qualifier) next.venue = next.venue == Venue::Home ? Venue::Away : Venue::Home;
    r.career.week->kind = MatchKind::NationalTeam;
    r.career.cycle->specialMatchThisWeek = 1;
    if (day.qualifier) r.career.match->secondLegsDue = 1;
    r.career.match->kickOffOffered = true;
    r.career.sheet->round = day.number;
    next.kind = day.qualifier ? NextMatchKind::Qualifier : NextMatchKind::International;
    r.career.sheet->competition = next.kind;
    national.match = day.qualifier ? NationalMatch::Qualifier : NationalMatch::Friendly;
    next.matchday = day.number;

    const ClubRows& pool = PoolOf(r.career, day.pool);
    int row = static_cast<int>(roundHalfEven(Draw(r) * day.scale)) + day.offset;
    TakeNationalOpponent(r.career, pool, row);
    r.career.match->clubStrength = next.ownStrength.reckoned();
    next.ownSide = national.nation;
    next.ownStrength = StrengthOf(numText(national.strength));

    // The own nation drawn: the next row plays. The step stays inside the
    // pool, going round to its first row past the last.
    const int rows = static_cast<int>(pool.names.size());
    do {
        if (next.opponent != next.ownSide || rows == 0) break;
        row = (row + 1) % rows;
        TakeNationalOpponent(r.career, pool, row);
    } while (day.stepRepeats);

    r.career.sheet->clearScore();
}

// A qualifier day without the player: the nation's points are drawn.
void SimulateQualifier(Rules& r, const NationalMatchDay& day)
{
    const auto q = static_cast<std::size_t>(roundHalfEven(Draw(r) * day.pointsScale) + day.pointsOffset);
    CountOn(r.career.nationalTeam->qualifierPoints, kSimulatedQualifierPoints.at(q));
}

}  // namespace

bool IsQualificationSeason(const Career& career)
{
    return IsQualification(career.nationalTeam->competition);
}

void ScheduleNationalMatch(Rules& r)
{
    const NationalMatchDay* day = MatchDayFor(r.career.week->matchday, IsQualificationSeason(r.career));
    if (day == nullptr) return;

    // The call-up: the level drops by the rounded draw; above 0 he plays.
    r.career.nationalTeam->squadLevel = static_cast<std::int16_t>(r.career.nationalTeam->squadLevel - roundHalfEven(Draw(r)));
    if (r.career.nationalTeam->squadLevel > 0) {
        SetNationalMatch(r, *day);
    } else if (day->qualifier) {
        SimulateQualifier(r, *day);
    }
}

void JudgeNationalQualification(Rules& r)
{
    auto& national = *r.career.nationalTeam;
    // No points at all are said as such.
    const std::string points = platform::sayCount(platform::numText(national.qualifierPoints), platform::nouns::kPoint,
                                                  {"no suma ningún punto", "suma un punto", "suma #", true});
    if (national.qualifierPoints >= 9) {
        r.port.tell("La selección " + points + " en la fase de clasificación y sella su pase " +
                        PassTo(QualifiedFor(national.competition)) + ".",
                    "Fase de clasificación", MessagePicture::FlagsBall);
        national.qualification = Qualification::Qualified;
    } else {
        r.port.tell("La selección " + points +
                        " en la fase de clasificación y queda eliminada. El seleccionador ha sido destituido.",
                    "Fase de clasificación", MessagePicture::FlagsBall);
        national.qualification = Qualification::NotQualified;
        r.career.record->nationalCoach = 1;
    }
}

}  // namespace quindaro
