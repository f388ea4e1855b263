// The newspaper's report of a national-cup tie and of a European tie, and
// the club's record of both runs: the opponents met, the ties won, the
// Champions-league group points and its verdict, and the winner of a lost
// final. The records name the opponent the match screen showed.

#include <climits>

#include "career/season_screen.h"
#include "frame/message_box.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "season/title_screen.h"
#include "week/match_sentences.h"
#include "week/news_page.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;

namespace {

// A tie not won, in any round of the cup.
constexpr const char* kCupCloseDefeat = " queda fuera de la copa. Derrota ajustada ante ";

constexpr ResultHeadline kCupHeadlines[] = {
    {3, LLONG_MAX, "Victoria contundente de ", " en la copa ante ", " por ", "."},
    {2, 2, "Victoria clara de ", " en la copa ante ", " por ", "."},
    {1, 1, "", " pasa a la siguiente ronda tras vencer a ", " por ", "."},
    {0, 0, "", kCupCloseDefeat, " por ", "."},
    {LLONG_MIN, -3, "", " hace el ridículo en la copa. Clara derrota ante ", " por ", "."},
    {-2, -1, "", kCupCloseDefeat, " por ", "."},
};

constexpr ResultHeadline kCupFinalHeadlines[] = {
    {3, LLONG_MAX, "", " tiene un desempeño mágico en la final de la copa y vence a ", " por ", "."},
    {2, 2, "", " gana la copa. Gran desempeño y victoria ante ", " por ", "."},
    {1, 1, "", " gana la copa ante ", " por ", "."},
};

constexpr ResultHeadline kEuropeanHeadlines[] = {
    {3, LLONG_MAX, "Victoria contundente de ", " contra ", " por ", ""},
    {2, 2, "Clara victoria de ", " contra ", " por ", ""},
    {1, 1, "", " vence a ", " por ", ""},
    {0, 0, "", " y ", " empatan ", ""},
    {LLONG_MIN, -3, "", " hace el ridículo a nivel internacional. Clara derrota ante ", " por ", ""},
    {-2, -1, "", " atraviesa una mala racha. Derrota ajustada ante ", " por ", ""},
};

constexpr ResultHeadline kEuropeanFinalHeadlines[] = {
    {1, LLONG_MAX, "", " gana la copa ante ", " por ", ""},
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
                    "Sumas " + platform::counted(points, platform::nouns::kPoint) +
                        " en la fase de grupos de la Liga de Campeones y pasas a la siguiente ronda.",
                    words::kChampionsLeague, 6);
    } else {
        ShowMessage(g,
                    "Sumas " + platform::counted(points, platform::nouns::kPoint) +
                        " en la fase de grupos de la Liga de Campeones y quedas eliminado.",
                    words::kChampionsLeague, 6);
        g.Form3->wetin.setCaption(words::kNoEuropeanCup);
    }
    g.HZ->champpunkt = 0;
}

}  // namespace

std::span<const ResultHeadline> CupHeadlines() { return kCupHeadlines; }

std::span<const ResultHeadline> CupFinalHeadlines() { return kCupFinalHeadlines; }

std::span<const ResultHeadline> EuropeanHeadlines() { return kEuropeanHeadlines; }

std::span<const ResultHeadline> EuropeanFinalHeadlines() { return kEuropeanFinalHeadlines; }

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
        store.wetpo.setCaption(words::kOutOfCup);
        if (match.Runde == kCupFinal) g.titel->tpo.setCaption(opponent);
    }
    WriteSharedPlayerLines(g);
}

void ReportEuropeanMatch(Game& g)
{
    auto& match = *g.Form2;
    auto& news = *g.erg;
    auto& store = *g.Form3;
    const bool champions = store.wetin.caption() == words::kChampionsLeague;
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
            auto& winner = store.wetin.caption() == words::kChampionsLeague ? g.titel->tch : g.titel->tue;
            winner.setCaption(opponent);
        }
    }
    WriteSharedPlayerLines(g);
}

}  // namespace quindaro
