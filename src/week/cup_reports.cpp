// The newspaper's report of a national-cup tie and of a European tie, and
// the club's record of both runs: the opponents met, the ties won, the
// Champions-league group points and its verdict, and the winner of a lost
// final. The records name the opponent the match screen showed.

#include <climits>

#include "frame/message_box.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"
#include "week/match_sentences.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;

namespace {

// A tie not won, in any round of the cup.
constexpr const char* kCupCloseDefeat = " está fuera de la batalla por la copa. Reñida derrota contra ";

constexpr ResultHeadline kCupHeadlines[] = {
    {3, LLONG_MAX, "Victoria evidente en la lucha por el Campeonato de ", " en contra de ", " con  ", "."},
    {2, 2, "Victoria evidente en la lucha por la Copa de ", " en contra de ", " con  ", "."},
    {1, 1, "", " entra en la siguiente ronda contra ", " con  ", "."},
    {0, 0, "", kCupCloseDefeat, " con ", "."},
    {LLONG_MIN, -3, "", " se averguenzan a si mismos en la lucha por la copa. Clara derrota contra ", " con ", "."},
    {-2, -1, "", kCupCloseDefeat, " con ", "."},
};

constexpr ResultHeadline kCupFinalHeadlines[] = {
    {3, LLONG_MAX, "", " muestra un desempeño mágico en la final de la copa y gana con ", " con  ", "."},
    {2, 2, "", " gana el campeonato. Gran desempeño y victoria contra ", " con  ", "."},
    {1, 1, "", " gana la copa contra", " con  ", "."},
};

constexpr ResultHeadline kEuropeanHeadlines[] = {
    {3, LLONG_MAX, "Victoria evidente de ", " contra ", " con  ", ""},
    {2, 2, "Clara vicotria para ", " contra ", " con  ", ""},
    {1, 1, "", " gana contra ", " con  ", ""},
    {0, 0, "", " termina el marcador empatado en contra de ", " con ", ""},
    {LLONG_MIN, -3, "", " se averguenzan a sí mismos internacionalmente. Clara derrota contra ", " con ", ""},
    {-2, -1, "", " en una mala racha. Derrota cerrada contra ", " con ", ""},
};

constexpr ResultHeadline kEuropeanFinalHeadlines[] = {
    {1, LLONG_MAX, "", " gana la copa contra ", " con  ", ""},
};

constexpr int kCupFinal = 6;
constexpr int kEuropeanFinal = 7;
constexpr int kLastGroupTie = 3;
constexpr long long kGroupPointsThrough = 9;

template <std::size_t N>
std::string Headline(Game& g, const ResultHeadline (&rows)[N])
{
    return MatchHeadline(g, rows, static_cast<int>(N));
}

long long GoalDifference(Game& g) { return floorOf(g.Form2->tb) - floorOf(g.Form2->ta); }

void AddGroupPoints(Game& g, int points)
{
    auto& store = *g.Form3;
    g.HZ->champpunkt = static_cast<std::int16_t>(g.HZ->champpunkt + points);
    store.chpu.setCaption(numText(floorOf(store.chpu) + points));
}

// The second leg of a group tie: three points for a win, one for a draw.
void BookGroupLeg(Game& g)
{
    auto& match = *g.Form2;
    const long long own = floorOf(match.tb);
    const double other = valueOf(match.ta);
    if (other == static_cast<double>(own)) {
        AddGroupPoints(g, 1);
    } else if (other > static_cast<double>(own)) {
        AddGroupPoints(g, 0);
    } else {
        AddGroupPoints(g, 3);
    }
}

// After the third group tie: through with nine points or more.
void JudgeGroup(Game& g)
{
    const int points = g.HZ->champpunkt;
    if (points >= kGroupPointsThrough) {
        ShowMessage(g,
                    "Haz logrado " + numText(points) +
                        " puntos en la Champions league. Entras a la siguiente ronda.",
                    "Champions league", 6);
    } else {
        ShowMessage(g, "Haz logrado " + numText(points) + " puntos en la Champions League. Estas fuera.",
                    "Champions league", 6);
        g.Form3->wetin.setCaption("No está dentro");
    }
    g.HZ->champpunkt = 0;
}

}  // namespace

void ReportCupMatch(Game& g)
{
    auto& match = *g.Form2;
    auto& news = *g.erg;
    auto& store = *g.Form3;
    news.Label2[0].setCaption("Gol - Noticias de la Copa");
    const std::string opponent = match.Label2[3].caption();
    news.ueber.setCaption(Headline(g, kCupHeadlines));
    store.pogegner[match.b].setCaption(opponent);
    if (GoalDifference(g) >= 1) {
        match.b = static_cast<std::int16_t>(match.b + 1);
        if (match.Runde == kCupFinal) news.ueber.setCaption(Headline(g, kCupFinalHeadlines));
    } else {
        // A level score counts as a tie lost.
        store.wetpo.setCaption("fuera");
        if (match.Runde == kCupFinal) g.titel->tpo.setCaption(opponent);
    }
    WriteSharedPlayerLines(g);
}

void ReportEuropeanMatch(Game& g)
{
    auto& match = *g.Form2;
    auto& news = *g.erg;
    auto& store = *g.Form3;
    const bool champions = store.wetin.caption() == "Champions league";
    if (champions && valueOf(match.Label2[1]) <= kLastGroupTie) BookGroupLeg(g);
    news.Label2[0].setCaption("Diario Continental");
    if (match.Rundeue == kLastGroupTie && champions) JudgeGroup(g);

    const std::string opponent = match.Label2[3].caption();
    const long long d = GoalDifference(g);
    news.ueber.setCaption(Headline(g, kEuropeanHeadlines));
    store.intgegner[match.bue].setCaption(opponent);
    match.bue = static_cast<std::int16_t>(match.bue + 1);
    if (match.Rundeue == kEuropeanFinal) {
        if (d >= 1) {
            news.ueber.setCaption(Headline(g, kEuropeanFinalHeadlines));
        } else if (d <= -1) {
            auto& winner = store.wetin.caption() == "Champions league" ? g.titel->tch : g.titel->tue;
            winner.setCaption(opponent);
        }
    }
    WriteSharedPlayerLines(g);
}

}  // namespace quindaro
