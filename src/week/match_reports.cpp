// The newspaper's report of a league match and of a national-team match.

#include <climits>

#include "game/game.h"
#include "week/match_sentences.h"
#include "week/weekly_cycle.h"

namespace quindaro {

namespace {

constexpr ResultHeadline kLeagueHeadlines[] = {
    {3, LLONG_MAX, "Gran Victoria para ", " contra ", " con  ", ""},
    {2, 2, "Clara vicotria para ", " contra ", " con  ", ""},
    {1, 1, "Victoria reñida para ", " contra ", " con  ", ""},
    {0, 0, "", " y ", " Termina empatado  ", "."},
    {LLONG_MIN, -3, "", " es burlado por ", " con ", ". "},
    {-2, -1, "", " perdido contra ", " con ", ""},
};

constexpr ResultHeadline kNationalHeadlines[] = {
    {3, LLONG_MAX, "Gran partido. Gran victoria para ", " contra ", " con  ", ""},
    {2, 2, "Clara vicotria para ", " contra ", " con  ", ""},
    {1, 1, "", " gana contra ", " con  ", ""},
    {0, 0, "", " termina el marcador empatado en contra de ", " con ", ""},
    {LLONG_MIN, -3, "", " se avergüenzan a sí mismos en un partido intrenacional. Clara derrota contra ", " con ",
     ""},
    {-2, -1, "", " mala suerte para. Derrota cerrada en contra de ", " con ", ""},
};

template <std::size_t N>
std::string Headline(Game& g, const ResultHeadline (&rows)[N])
{
    return MatchHeadline(g, rows, static_cast<int>(N));
}

}  // namespace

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
    news.Label2[0].setCaption("World Football");
    news.ueber.setCaption(Headline(g, kNationalHeadlines));
    WriteSharedPlayerLines(g);
}

}  // namespace quindaro
