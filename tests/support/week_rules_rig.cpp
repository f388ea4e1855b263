// The rules' week rig's steps, compiled once.

#include "week/week_rules_rig.h"

#include <gtest/gtest.h>

#include "career/season_calendar.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/match_sheet.h"
#include "training/training.h"
#include "week/week_preparation.h"
#include "week/weekly_cycle.h"

namespace week_testing {

int RuleCareer::last() const { return rig.career.world->lastClubRow; }

// Counts rows from the other end: with last() == 17 and clubRow 5, ownRow is 12.
int RuleCareer::ownRow() const { return last() - rig.career.league->clubRow; }

void RuleCareer::playWeek()
{
    quindaro::Training(rig.career).open = false;
    // The four 0.5 draws are queued before TakeWeeksOutIntoTheWeek and PrepareWeek run, so
    // whatever those two draw takes these values in order.
    rig.random.push({0.5, 0.5, 0.5, 0.5});
    quindaro::TakeWeeksOutIntoTheWeek(rig.career);
    quindaro::PrepareWeek(rig.rules());
}

void RuleCareer::pushLeagueDraws(const std::vector<double>& pairDraws)
{
    const auto& career = rig.career;
    // This matches Career::pushLeagueDraws, but it reads rig.career directly instead of going
    // through a running game.
    if (career.week->kind != quindaro::MatchKind::League || career.week->matchday == 0) return;
    for (int i = 0; i < 12; ++i) rig.random.push({kScorerStays});
    // No rival this week: no round is played.
    if (career.sheet->opponentStrength.known == quindaro::RecordStrength::Known::NotYet) return;
    for (int i = 0; i < (last() + 1) / 2 - 1; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rig.random.push({at < pairDraws.size() ? pairDraws[at] : 0.0});
    }
}

void RuleCareer::pushSchedulingDraws()
{
    // Draws that a test puts in schedulingDraws replace the computed ones for one week only, and
    // are then cleared.
    if (!schedulingDraws.empty()) {
        for (double r : schedulingDraws) rig.random.push({r});
        schedulingDraws.clear();
        return;
    }
    const int c = rig.career.week->matchday;
    // A qualifier is a qualifier matchday in a qualification season. A qualifier or a friendly
    // matchday queues kNotCalledUp, and a qualifier also queues one more 0.0.
    const bool qualifier = quindaro::IsQualificationSeason(rig.career) &&
                           quindaro::calendar::IsOneOf(quindaro::calendar::kQualifierMatchdays, c);
    if (qualifier || quindaro::calendar::IsOneOf(quindaro::calendar::kFriendlyMatchdays, c)) {
        rig.random.push({kNotCalledUp});
    }
    if (qualifier) rig.random.push({0.0});
}

void RuleCareer::pushQuietLifeDraws()
{
    const auto& career = rig.career;
    // At matchday 0 of a season that starts with the club cup, nothing is queued.
    if (career.week->matchday == 0 && career.cups->seasonStart == quindaro::CupsState::Start::ClubCup) return;
    const std::string& status = career.cycle->maritalStatus;
    if (status == "-" || status == "Casado con") rig.random.push({0.0});
    rig.random.push({0.5, 0.0});
}

quindaro::WeekPlayed RuleCareer::finishWeek(int own, int other, const std::vector<double>& pairDraws)
{
    testing_support::SetScore(rig.career, own, other);
    rig.career.match->chanceSide = quindaro::MatchState::ChanceSide::None;
    rig.career.match->nextWeekOffered = true;
    // The draws are queued in the order the week consumes them: league first, then scheduling,
    // then quiet life.
    pushLeagueDraws(pairDraws);
    pushSchedulingDraws();
    pushQuietLifeDraws();
    quindaro::WeekPlayed week = quindaro::PlayWeek(rig.rules());
    // The queue must be empty after PlayWeek, so a missing or extra draw fails the test.
    EXPECT_EQ(rig.random.remaining(), 0u);
    return week;
}

}  // namespace week_testing
