// The next-week button's press as the player sees it: the rule decides the
// week, then each screen shows its part of what came of it.

#include "top/week_shown.h"

#include "game/game.h"
#include "life/news_page_screen.h"
#include "match/match_screen.h"
#include "season/inter_cup_screen.h"
#include "season/season_break_screen.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void PlayAndShowWeek(Game& g) { ShowWeekPlayed(g, PlayWeek(g.rules())); }

void ShowWeekPlayed(Game& g, const WeekPlayed& week)
{
    // The week's match as the week left it, its break and its training.
    auto& match = MatchViewOf(g);
    match.MatchChanged();
    match.BreakChanged(false);
    ShowTraining(g, week.freshTraining ? SpinRange::Fresh : SpinRange::Kept);
    if (week.interCupStarted) {
        ShowInterCup(g);
        return;
    }
    auto& news = *g.newsPage;
    news.ShowNews();
    news.show();
    // The break screen comes up over the news at the winter break and at
    // the season's end; every league week it takes the transfer news.
    for (const BreakNews& breakNews : week.breakNews) g.seasonBreakScreen->ShowBreakNews(breakNews);
}

}  // namespace quindaro
