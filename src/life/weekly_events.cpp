// The week's life events: the order of the steps and the two that frame them.

#include "life/weekly_events.h"

#include "game/game.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "platform/text.h"
#include "state/news.h"
#include "state/player.h"
#include "state/profile.h"
#include "state/week_cycle.h"
#include "training/skills.h"

namespace quindaro {

double FreshDraw(Game& g)
{
    g.random().randomize();
    return g.random().next();
}

void RollWeeklyEvents(Game& g)
{
    ResetPrivateNews(g);
    const std::string status = g.career.cycle->maritalStatus;
    if (status == words::kMarriedTo) {
        RollMarriedEvent(g);
    } else if (status == "-") {
        RollSingleEvent(g);
    }
    RollSportNews(g);
    ApplyYellowCardSuspension(g);
    RollFinanceNews(g);
    FinishWeeklyEvents(g);
}

void ResetPrivateNews(Game& g)
{
    NewsState& news = News(g);
    news.privateNews.clear();
    news.privateOpening = kQuietPrivateWeek;
    ShowNews(g);
}

void FinishWeeklyEvents(Game& g)
{
    // The week's special match has been set; the next week starts without.
    g.career.cycle->specialMatchThisWeek = 0;
    g.career.profile->strength = SkillOf(g, Skill::Total);
}

}  // namespace quindaro
