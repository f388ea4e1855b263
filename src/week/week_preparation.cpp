#include "week/week_preparation.h"

#include <cstddef>

#include "career/season_calendar.h"
#include "game/game.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/news.h"
#include "life/share_depot.h"
#include "match/match_engine.h"
#include "match/match_preparation.h"
#include "platform/text.h"
#include "state/counter_row.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

using platform::floorInt;
using platform::roundHalfEven;

void TakeWeeksOutIntoTheWeek(Career& c) { c.cycle->weeksOut = c.life->weeksOut; }

int LineupRating(double skillTotal, int trainingGain, MatchKind kind, double coach, double nationalCoach)
{
    const long long coachPart =
        kind == MatchKind::NationalTeam ? roundHalfEven(nationalCoach / kNationalCoachShare) : roundHalfEven(coach / kCoachShare);
    return static_cast<int>(floorInt(skillTotal / kSkillTotalPerPoint) + trainingGain + coachPart);
}

LineUpStatus LineupStatus(int rating)
{
    if (rating < kOnTheBenchFrom) return LineUpStatus::InTheStand;
    if (rating < kLinedUpFrom) return LineUpStatus::OnTheBench;
    return LineUpStatus::LinedUp;
}

namespace {

// Once a week, however often the press is refused.
void RestTiredPlayer(Game& g)
{
    if (SkillOf(g, Skill::Fitness) >= kRestedBelow || g.career.cycle->fitnessGiven) return;
    g.career.cycle->fitnessGiven = true;
    AddToSkill(g, Skill::Fitness, kRestGain);
}

// The match sheet takes the next match's sides and venue, and the line-up.
void FillMatchSheet(Game& g)
{
    const NextMatchState& next = *g.career.nextMatch;
    MatchSheetState& sheet = *g.career.sheet;
    sheet.venue = SheetVenueOf(next.venue);
    sheet.ownSide = next.ownSide;
    sheet.ownStrength = next.ownStrength;
    sheet.opponent = next.opponent;
    sheet.opponentStrength = next.opponentStrength;
    const TrainingState& training = Training(g);
    const auto& record = *g.career.record;
    const int rating = LineupRating(training.trainedTotal(), training.gain, g.career.week->kind,
                                    record.coach, record.nationalCoach);
    sheet.lineUpAs(LineupStatus(rating));
}

// A week out injured: the fitness recovers, the best skills suffer.
void SpendInjuredWeek(Game& g)
{
    if (SkillOf(g, Skill::Fitness) < kInjuredFitnessBelow) AddToSkill(g, Skill::Fitness, kInjuredFitnessGain);
    for (int k = kTrainableSkills - 1; k >= 0; --k) {
        if (SkillOf(g, SkillAt(k)) >= kInjuredLossFrom) AddToSkill(g, SkillAt(k), -kInjuredLoss);
    }
}

}  // namespace

WeekPrepared PrepareWeek(Game& g)
{
    // A week is prepared once; pressing again only brings the match back.
    if (g.career.cycle->prepared) {
        ChooseSeasonStart(g.career);
        return {WeekPrepared::Outcome::AlreadyPrepared, false};
    }
    // No match before the season's first matchday, nor once its last is
    // reached (a career saved as its season ends): the next press goes on.
    const bool matchToPlay =
        g.career.week->matchday > 0 && g.career.week->matchday < calendar::LastMatchday(g.career.world->lastClubRow);

    const TrainingState& training = Training(g);
    if (g.career.life->health != Health::Injured) {
        RestTiredPlayer(g);
        if (training.open) return {WeekPrepared::Outcome::TrainingPending, matchToPlay};
    }
    g.career.cycle->prepared = true;

    UpdateSharePrices(g);

    // The trained values become the skills.
    for (int i = 0; i < kOwnSkills; ++i) SetSkill(g, SkillAt(i), training.trained[static_cast<std::size_t>(i)]);
    g.career.profile->strength = SkillOf(g, Skill::Total);

    ClearWeekNews(g);

    // Pay day, the private coach's charge included.
    BookCash(g, g.career.money->salary + static_cast<double>(floorInt(g.career.life->coachCharge)));

    g.career.life->casinoOpen = true;
    g.career.life->paidActionsOpen = true;

    FillMatchSheet(g);

    if (CountDownHealth(g, Health::Injured)) SpendInjuredWeek(g);
    if (g.career.week->kind == MatchKind::League || g.career.week->kind == MatchKind::Cup) CountDownHealth(g, Health::Suspended);

    // A game counts only when a match is played and the player is in it.
    if (matchToPlay && g.career.sheet->lineUp == LineUpStatus::LinedUp) {
        auto& record = *g.career.record;
        const auto row = static_cast<std::size_t>(CounterRow(g.career.week->kind));
        ++record.games[row];
        ++record.careerGames[row];
    }

    g.career.match->periodEnd = period::kFirstHalf;
    ChooseSeasonStart(g.career);
    return {WeekPrepared::Outcome::Begun, matchToPlay};
}

}  // namespace quindaro
