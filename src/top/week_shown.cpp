// The next-week button's press as the player sees it: the rule decides the
// week, then each screen shows its part of what came of it.

#include "top/week_shown.h"

#include "game/game.h"
#include "life/news_page.h"
#include "match/match_view.h"
#include "season/inter_cup_screen.h"
#include "season/season_break.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void PlayAndShowWeek(Game& g) { ShowWeekPlayed(g, PlayWeek(g)); }

void ShowWeekPlayed(Game& g, const WeekPlayed& week)
{
    // A fresh match: the level score's mood, the half-time break, the minute
    // bar at rest and no chance on the line; the week's training.
    auto& match = MatchViewOf(g);
    match.ShowLevelMood();
    match.ShowBreakPhase();
    ShowTraining(g, week.freshTraining ? SpinRange::Fresh : SpinRange::Kept);
    match.ShowMinuteBar();
    match.ShowChanceSide("");
    if (week.interCupStarted) {
        ShowInterCup(g);
        return;
    }
    match.ShowChanceOutcome("");
    match.ShowSheet();
    auto& news = *g.newsPage;
    news.ShowNews();
    news.show();
    // The break screen comes up over the news at the winter break and at
    // the season's end; every league week it takes the transfer news.
    for (const BreakNews& breakNews : week.breakNews) g.seasonBreakScreen->ShowBreakNews(breakNews);
}

}  // namespace quindaro
