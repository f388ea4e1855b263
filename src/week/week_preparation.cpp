#include "week/week_preparation.h"

#include <cstddef>

#include "career/season_calendar.h"
#include "game/rules.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/news.h"
#include "life/share_depot.h"
#include "match/match_engine.h"
#include "match/match_preparation.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/counter_row.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/next_match.h"
#include "state/skill.h"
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
void RestTiredPlayer(Career& c)
{
    if (SkillOf(c, Skill::Fitness) >= kRestedBelow || c.cycle->fitnessGiven) return;
    c.cycle->fitnessGiven = true;
    AddToSkill(c, Skill::Fitness, kRestGain);
}

// The match sheet takes the next match's sides and venue, and the line-up.
void FillMatchSheet(Career& c)
{
    const NextMatchState& next = *c.nextMatch;
    MatchSheetState& sheet = *c.sheet;
    sheet.venue = SheetVenueOf(next.venue);
    sheet.ownSide = next.ownSide;
    sheet.ownStrength = next.ownStrength;
    sheet.opponent = next.opponent;
    sheet.opponentStrength = next.opponentStrength;
    const TrainingState& training = Training(c);
    const auto& record = *c.record;
    const int rating = LineupRating(training.trainedTotal(), training.gain, c.week->kind,
                                    record.coach, record.nationalCoach);
    sheet.lineUpAs(LineupStatus(rating));
}

// A week out injured: the fitness recovers, the best skills suffer.
void SpendInjuredWeek(Career& c)
{
    if (SkillOf(c, Skill::Fitness) < kInjuredFitnessBelow) AddToSkill(c, Skill::Fitness, kInjuredFitnessGain);
    for (int k = kTrainableSkills - 1; k >= 0; --k) {
        if (SkillOf(c, SkillAt(k)) >= kInjuredLossFrom) AddToSkill(c, SkillAt(k), -kInjuredLoss);
    }
}

// The match screen offers the kick-off when the week has a match, and the
// next week otherwise.
void OfferWeekMatch(Career& c, bool matchToPlay)
{
    c.match->kickOffOffered = matchToPlay;
    c.match->nextWeekOffered = !matchToPlay;
}

}  // namespace

WeekPrepared PrepareWeek(Rules& r)
{
    // A week is prepared once; pressing again only brings the match back.
    if (r.career.cycle->prepared) {
        ChooseSeasonStart(r.career);
        return {WeekPrepared::Outcome::AlreadyPrepared, false};
    }
    // No match before the season's first matchday, nor once its last is
    // reached (a career saved as its season ends): the next press goes on.
    const bool matchToPlay =
        r.career.week->matchday > 0 && r.career.week->matchday < calendar::LastMatchday(r.career.world->lastClubRow);

    OfferWeekMatch(r.career, matchToPlay);
    const TrainingState& training = Training(r.career);
    if (r.career.life->health != Health::Injured) {
        RestTiredPlayer(r.career);
        if (training.open) return {WeekPrepared::Outcome::TrainingPending, matchToPlay};
    }
    r.career.cycle->prepared = true;

    UpdateSharePrices(r);

    // The trained values become the skills.
    for (int i = 0; i < kOwnSkills; ++i) SetSkill(r.career, SkillAt(i), training.trained[static_cast<std::size_t>(i)]);
    r.career.profile->strength = SkillOf(r.career, Skill::Total);

    ClearWeekNews(r.career);

    // Pay day, the private coach's charge included.
    BookCash(r.career, r.career.money->salary + static_cast<double>(floorInt(r.career.life->coachCharge)));

    r.career.life->casinoOpen = true;
    r.career.life->paidActionsOpen = true;

    FillMatchSheet(r.career);

    if (CountDownHealth(r.career, Health::Injured)) SpendInjuredWeek(r.career);
    if (r.career.week->kind == MatchKind::League || r.career.week->kind == MatchKind::Cup) CountDownHealth(r.career, Health::Suspended);

    // A game counts only when a match is played and the player is in it.
    if (matchToPlay && r.career.sheet->lineUp == LineUpStatus::LinedUp) {
        auto& record = *r.career.record;
        const auto row = static_cast<std::size_t>(CounterRow(r.career.week->kind));
        CountOn(record.games[row]);
        CountOn(record.careerGames[row]);
    }

    r.career.match->periodEnd = period::kFirstHalf;
    ChooseSeasonStart(r.career);
    return {WeekPrepared::Outcome::Begun, matchToPlay};
}

}  // namespace quindaro
