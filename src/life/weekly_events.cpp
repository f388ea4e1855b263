// The week's life events: the order of the steps and the two that frame them.

#include "life/weekly_events.h"

#include "game/rules.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "platform/text.h"
#include "state/news.h"
#include "state/skill.h"
#include "state/profile.h"
#include "state/week_cycle.h"
#include "training/skills.h"

namespace quindaro {

double FreshDraw(Rules& r)
{
    r.random.randomize();
    return r.random.next();
}

void RollWeeklyEvents(Rules& r)
{
    ResetPrivateNews(r.career);
    const std::string status = r.career.cycle->maritalStatus;
    if (status == words::kMarriedTo) {
        RollMarriedEvent(r);
    } else if (status == "-") {
        RollSingleEvent(r);
    }
    RollSportNews(r);
    ApplyYellowCardSuspension(r.career);
    RollFinanceNews(r);
    FinishWeeklyEvents(r.career);
}

void ResetPrivateNews(Career& c)
{
    NewsState& news = News(c);
    news.privateNews.clear();
    news.privateOpening = kQuietPrivateWeek;
}

void FinishWeeklyEvents(Career& c)
{
    // The week's special match has been set; the next week starts without.
    c.cycle->specialMatchThisWeek = 0;
    c.profile->strength = SkillOf(c, Skill::Total);
}

}  // namespace quindaro
