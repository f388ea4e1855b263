// The newspaper's report of a league match and of a national-team match.

#include <climits>

#include "game/game.h"
#include "match/match_screen.h"
#include "week/match_sentences.h"
#include "week/news_page.h"
#include "week/weekly_cycle.h"

namespace quindaro {

namespace {

constexpr ResultHeadline kLeagueHeadlines[] = {
    {3, LLONG_MAX, "Gran victoria de ", " contra ", " por ", ""},
    {2, 2, "Clara victoria de ", " contra ", " por ", ""},
    {1, 1, "Victoria reñida de ", " contra ", " por ", ""},
    {0, 0, "", " y ", " empatan ", "."},
    {LLONG_MIN, -3, "", " es humillado por ", " por ", ". "},
    {-2, -1, "", " pierde contra ", " por ", ""},
};

constexpr ResultHeadline kNationalHeadlines[] = {
    {3, LLONG_MAX, "Gran partido. Gran victoria de ", " contra ", " por ", ""},
    {2, 2, "Clara victoria de ", " contra ", " por ", ""},
    {1, 1, "", " vence a ", " por ", ""},
    {0, 0, "", " y ", " empatan ", ""},
    {LLONG_MIN, -3, "", " hace el ridículo en un partido internacional. Clara derrota ante ", " por ", ""},
    {-2, -1, "", " no tuvo suerte. Derrota ajustada ante ", " por ", ""},
};

template <std::size_t N>
std::string Headline(Game& g, const ResultHeadline (&rows)[N])
{
    return MatchHeadline(g, rows, static_cast<int>(N));
}

}  // namespace

std::span<const ResultHeadline> LeagueHeadlines() { return kLeagueHeadlines; }

std::span<const ResultHeadline> NationalHeadlines() { return kNationalHeadlines; }

void ReportLeagueMatch(Game& g)
{
    auto& news = *g.erg;
    news.Label2[0].setCaption("Gol - Revista Deportiva");
    news.ueber.setCaption(Headline(g, kLeagueHeadlines));
    const PlayerStatusLine status = PlayerStatusSentences(g, ReportWording::League);
    if (status.found) news.spaz.setCaption(status.text);
    if (status.goalsFollow) {
        const MatchGoalsLine goals = MatchGoalsSentences(g, ReportWording::League);
        news.spa.setCaption(goals.text);
        news.spaz.setCaption(news.spaz.caption() + goals.scorerList);
    }
    // The report's last step: the match's chances are read.
    g.Form2->chance = 0;
}

void ReportNationalMatch(Game& g)
{
    auto& news = *g.erg;
    news.Label2[0].setCaption(kNationalPaper);
    news.ueber.setCaption(Headline(g, kNationalHeadlines));
    WriteSharedPlayerLines(g);
}

}  // namespace quindaro
