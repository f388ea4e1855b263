// The newspaper's report of a league match and of a national-team match.

#include <climits>

#include "game/rules.h"
#include "game/news_lines.h"
#include "life/news.h"
#include "state/match.h"
#include "state/news.h"
#include "week/match_sentences.h"
#include "week/weekly_cycle.h"

namespace quindaro {

namespace {

constexpr ResultHeadline kLeagueHeadlines[] = {
    {3, LLONG_MAX, "Gran victoria {del} ante {el} por {-}"},
    {2, 2, "Clara victoria {del} ante {el} por {-}"},
    {1, 1, "Victoria ajustada {del} ante {el} por {-}"},
    {0, 0, "{el} y {el} empatan {-}", true},
    {LLONG_MIN, -3, "Derrota humillante {del} ante {el} por {-}"},
    {-2, -1, "{el} pierde ante {el} por {-}"},
};

// The national teams are countries, named without an article but those
// named by a common noun («ante la República Dominicana»).
constexpr ResultHeadline kNationalHeadlines[] = {
    {3, LLONG_MAX, "Gran victoria {del} ante {el} por {-}"},
    {2, 2, "Clara victoria {del} ante {el} por {-}"},
    {1, 1, "{el} vence {al} por {-}"},
    {0, 0, "{el} y {el} empatan {-}", true},
    {LLONG_MIN, -3, "{el} hace el ridículo y cae ante {el} por {-}"},
    {-2, -1, "{el} no tiene suerte y cae ante {el} por {-}"},
};

}  // namespace

std::span<const ResultHeadline> LeagueHeadlines() { return kLeagueHeadlines; }

std::span<const ResultHeadline> NationalHeadlines() { return kNationalHeadlines; }

void ReportLeagueMatch(Career& c)
{
    NewsState& news = News(c);
    news.paper = kPaperName;
    news.headline = MatchHeadline(c, kLeagueHeadlines);
    const PlayerStatusLine status = PlayerStatusSentences(c, ReportWording::League);
    if (status.found) news.lead2 = status.text;
    if (status.goalsFollow) {
        const MatchGoalsLine goals = MatchGoalsSentences(c, ReportWording::League);
        WriteToldLine(news.lead, news.toldLead, goals.text, goals.shown);
        // The goals' tally before what became of the player (a change, an
        // injury, a card): the paper tells the match's goals first.
        news.lead2 = status.found ? goals.scorerList + " " + status.text : news.lead2 + goals.scorerList;
    }
    // The report's last step: the match's chances are read.
    c.match->chances = 0;
}

void ReportNationalMatch(Career& c)
{
    NewsState& news = News(c);
    news.paper = kNationalPaperName;
    news.headline = MatchHeadline(c, kNationalHeadlines, platform::NameKind::Country);
    WriteSharedPlayerLines(c);
}

}  // namespace quindaro
