/*
 * Opens the week's pages. Every function here first runs OpenPage, which takes the weeks out into
 * the week, and only then does the career work its page needs, so that work always sees the
 * updated week.
 */
#include "week/pages_opened.h"

#include "career/league.h"
#include "career/league_fixtures.h"
#include "career/national_team.h"
#include "career/popularity.h"
#include "game/rules.h"
#include "life/money.h"
#include "life/private_life.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"
#include "training/skill_limits.h"
#include "training/unfit_training.h"

namespace quindaro {

void OpenPage(Career& c) { TakeWeeksOutIntoTheWeek(c); }

void OpenSeasonPage(Career& c)
{
    OpenPage(c);
    SortClubsByStrength(c);
}

void OpenCareerRecord(Career& c)
{
    OpenPage(c);
    ClampRatings(*c.record);
}

void OpenCareerScore(Rules& r)
{
    OpenPage(r.career);
    RecomputeCareerScore(*r.career.score);
    ReadBestOfForThePage(r);
}

void OpenPrivateLife(Career& c)
{
    OpenPage(c);
    RecomputeFortune(c);
    SettleSatisfaction(*c.life);
}

void OpenNewsPage(Career& c)
{
    OpenPage(c);
    CompleteLeagueMatchRecord(c);
}

void OpenNationalTeam(Career& c)
{
    OpenPage(c);
    NationalCoachOpinion(*c.nationalTeam, c.record->nationalCoach);
}

TrainingOpened OpenTraining(Rules& r)
{
    OpenPage(r.career);
    // refitted starts false and is set only from the exhausted-week limit; the capping, decline
    // and injury steps after it leave it unchanged.
    TrainingOpened opened;
    opened.refitted = LimitExhaustedTraining(r.career);
    CapSkills(r.career);
    DeclineTopSkills(r);
    CloseTrainingToTheInjured(r.career);
    return opened;
}

WeekPrepared OpenMatchWeek(Rules& r)
{
    // The week is prepared only after the weeks out have been taken in.
    OpenPage(r.career);
    return PrepareWeek(r);
}

}  // namespace quindaro
