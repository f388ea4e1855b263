// The newspaper's report of a national-cup tie and of a European tie, and
// the club's record of both runs: the opponents met, the ties won, the
// Champions-league group points and its verdict, and the winner of a lost
// final. The records name the opponent the match screen showed.

#include <climits>

#include "career/list_rows.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "match/match_end.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/cups.h"
#include "state/match_sheet.h"
#include "state/news.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "week/cup_reports.h"
#include "week/match_sentences.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;

namespace {

// A level score counts as a tie lost.
constexpr ResultHeadline kCupHeadlines[] = {
    {3, LLONG_MAX, "Victoria contundente {del} en la copa ante {el} por {-}"},
    {2, 2, "Clara victoria {del} en la copa ante {el} por {-}"},
    {1, 1, "{el} pasa a la siguiente ronda tras vencer {al} por {-}"},
    {0, 0, "{el} queda fuera de la copa ante {el} tras el {-}"},
    {LLONG_MIN, -3, "{el} hace el ridículo en la copa y cae ante {el} por {-}"},
    {-2, -1, "{el} queda fuera de la copa tras perder ante {el} por {-}"},
};

// A final lost is told as the final it was, not as a side out of the cup.
constexpr ResultHeadline kCupFinalHeadlines[] = {
    {3, LLONG_MAX, "{el} firma una final mágica y gana la copa ante {el} por {-}"},
    {2, 2, "{el} gana la copa con una gran victoria ante {el} por {-}"},
    {1, 1, "{el} gana la copa ante {el} por {-}"},
    {0, 0, "{el} pierde la final de copa ante {el} tras el {-}"},
    {LLONG_MIN, -3, "{el} hace el ridículo en la final de copa y cae ante {el} por {-}"},
    {-2, -1, "{el} pierde la final de copa ante {el} por {-}"},
};

// A tie decided in extra time keeps its score and says when it was won;
// a level one went on to penalties.
constexpr ResultHeadline kCupExtraTimeHeadlines[] = {
    {1, LLONG_MAX, "{el} pasa a la siguiente ronda tras vencer {al} en la prórroga por {-}"},
    {LLONG_MIN, -1, "{el} cae en la prórroga ante {el} por {-} y queda fuera de la copa"},
};
constexpr ResultHeadline kCupFinalExtraTimeHeadlines[] = {
    {1, LLONG_MAX, "{el} gana la copa en la prórroga ante {el} por {-}"},
    {LLONG_MIN, -1, "{el} pierde la final de copa en la prórroga ante {el} por {-}"},
};

constexpr PenaltyHeadlines kCupPenalties{
    "{el} pasa a la siguiente ronda en los penaltis ante {el}",
    "{el} gana la copa en los penaltis ante {el}",
    "{el} cae en los penaltis ante {el} y queda fuera de la copa",
    "{el} pierde la final de copa en los penaltis ante {el}",
};

constexpr ResultHeadline kEuropeanHeadlines[] = {
    {3, LLONG_MAX, "Victoria contundente {del} ante {el} por {-}"},
    {2, 2, "Clara victoria {del} ante {el} por {-}"},
    {1, 1, "{el} vence {al} por {-}"},
    {0, 0, "{el} y {el} empatan {-}", true},
    {LLONG_MIN, -3, "{el} hace el ridículo en Europa y cae ante {el} por {-}"},
    {-2, -1, "{el} cae ante {el} por {-}"},
};

// A knock-out tie's: the second leg goes on from the first leg's score, so
// the paper tells the aggregate and who goes through. A level aggregate
// goes to extra time and then penalties (their own headlines); the level
// row is there for a tie that ends so all the same.
constexpr ResultHeadline kEuropeanTieHeadlines[] = {
    {1, LLONG_MAX, "{el} elimina {al} con un global de {-}"},
    {0, 0, "{el} y {el} igualan la eliminatoria con un global de {-}", true},
    {LLONG_MIN, -1, "{el} queda fuera de Europa ante {el} con un global de {-}"},
};

// «La copa» is the national cup's: a European final names its cup, as
// words::kChampionsLeague and words::kUefaCup write it. It is played over
// two legs, so it is won or lost on aggregate.
constexpr ResultHeadline kChampionsFinalHeadlines[] = {
    {1, LLONG_MAX, "{el} gana la final de la Liga de Campeones ante {el} con un global de {-}"},
    {LLONG_MIN, -1, "{el} pierde la final de la Liga de Campeones ante {el} con un global de {-}"},
};
constexpr ResultHeadline kUefaFinalHeadlines[] = {
    {1, LLONG_MAX, "{el} gana la final de la Copa UEFA ante {el} con un global de {-}"},
    {LLONG_MIN, -1, "{el} pierde la final de la Copa UEFA ante {el} con un global de {-}"},
};

constexpr ResultHeadline kEuropeanExtraTimeHeadlines[] = {
    {1, LLONG_MAX, "{el} elimina {al} en la prórroga con un global de {-}"},
    {LLONG_MIN, -1, "{el} queda fuera de Europa en la prórroga ante {el} con un global de {-}"},
};
constexpr ResultHeadline kChampionsFinalExtraTimeHeadlines[] = {
    {1, LLONG_MAX, "{el} gana la final de la Liga de Campeones en la prórroga ante {el} con un global de {-}"},
    {LLONG_MIN, -1, "{el} pierde la final de la Liga de Campeones en la prórroga ante {el} con un global de {-}"},
};
constexpr ResultHeadline kUefaFinalExtraTimeHeadlines[] = {
    {1, LLONG_MAX, "{el} gana la final de la Copa UEFA en la prórroga ante {el} con un global de {-}"},
    {LLONG_MIN, -1, "{el} pierde la final de la Copa UEFA en la prórroga ante {el} con un global de {-}"},
};

constexpr const char* kEuropeanTieWon = "{el} supera {al} en los penaltis";
constexpr const char* kEuropeanTieLost = "{el} cae en los penaltis ante {el}";
constexpr PenaltyHeadlines kChampionsPenalties{
    kEuropeanTieWon,
    "{el} gana la final de la Liga de Campeones en los penaltis ante {el}",
    kEuropeanTieLost,
    "{el} pierde la final de la Liga de Campeones en los penaltis ante {el}",
};
constexpr PenaltyHeadlines kUefaPenalties{
    kEuropeanTieWon,
    "{el} gana la final de la Copa UEFA en los penaltis ante {el}",
    kEuropeanTieLost,
    "{el} pierde la final de la Copa UEFA en los penaltis ante {el}",
};

constexpr int kCupFinal = 6;
constexpr int kEuropeanFinal = 7;
constexpr int kLastGroupTie = 3;
constexpr long long kGroupPointsThrough = 9;

long long GoalDifference(const Career& c) { return c.sheet->goalDifference(); }

void AddGroupPoints(Career& c, int points)
{
    CountOn(c.runs->championsPoints, points);
}

// The second leg of a group tie: three points for a win, one for a draw.
void BookGroupLeg(Career& c)
{
    const long long d = GoalDifference(c);
    if (d == 0) {
        AddGroupPoints(c, 1);
    } else if (d < 0) {
        AddGroupPoints(c, 0);
    } else {
        AddGroupPoints(c, 3);
    }
}

// After the third group tie: through with nine points or more.
void JudgeGroup(Rules& r)
{
    const int points = r.career.runs->championsPoints;
    if (points >= kGroupPointsThrough) {
        r.port.tell("Sumáis " + platform::countedInWords(platform::numText(points), platform::nouns::kPoint) +
                        " en la fase de grupos de la Liga de Campeones y pasáis a la siguiente ronda.",
                    words::kChampionsLeague, MessagePicture::FlagsBall);
    } else {
        r.port.tell(platform::sayCount(platform::numText(points), platform::nouns::kPoint,
                                       {"No sumáis ningún punto", "Sumáis un punto", "Sumáis #", true}) +
                        " en la fase de grupos de la Liga de Campeones y quedáis eliminados.",
                    words::kChampionsLeague, MessagePicture::FlagsBall);
        r.career.runs->european = EuropeanRun::NotQualified;
    }
}

// The page tells more than the saved headline, which stays as today's
// saved games keep it: a tie decided in extra time is told so (a level one
// went on to penalties), and a European tie's aggregate, `aggregate` its
// headlines in play, gives the own side's goals first wherever it played.
void TellHeadline(Career& c, MatchEnd end, std::span<const ResultHeadline> extraTime,
                  std::span<const ResultHeadline> aggregate = {})
{
    NewsState& news = News(c);
    const ScoreOrder order = aggregate.empty() ? ScoreOrder::HomeFirst : ScoreOrder::NamedFirst;
    const bool inExtraTime = end == MatchEnd::ExtraTime && GoalDifference(c) != 0;
    const std::string told = MatchHeadline(c, inExtraTime ? extraTime : aggregate, platform::NameKind::Club, order);
    WriteToldLine(news.headline, news.toldHeadline, news.headline, told);
}

}  // namespace

std::span<const ResultHeadline> CupHeadlines() { return kCupHeadlines; }

std::span<const ResultHeadline> CupFinalHeadlines() { return kCupFinalHeadlines; }

std::span<const ResultHeadline> EuropeanHeadlines() { return kEuropeanHeadlines; }

std::span<const ResultHeadline> EuropeanTieHeadlines() { return kEuropeanTieHeadlines; }

std::span<const ResultHeadline> EuropeanFinalHeadlines(EuropeanRun cup)
{
    if (cup == EuropeanRun::UefaCup) return kUefaFinalHeadlines;
    return kChampionsFinalHeadlines;
}

std::span<const ResultHeadline> CupExtraTimeHeadlines(bool final)
{
    if (final) return kCupFinalExtraTimeHeadlines;
    return kCupExtraTimeHeadlines;
}

std::span<const ResultHeadline> EuropeanExtraTimeHeadlines(EuropeanRun cup, bool final)
{
    if (!final) return kEuropeanExtraTimeHeadlines;
    if (cup == EuropeanRun::UefaCup) return kUefaFinalExtraTimeHeadlines;
    return kChampionsFinalExtraTimeHeadlines;
}

const PenaltyHeadlines& CupPenaltyHeadlines() { return kCupPenalties; }

const PenaltyHeadlines& EuropeanPenaltyHeadlines(EuropeanRun cup)
{
    return cup == EuropeanRun::UefaCup ? kUefaPenalties : kChampionsPenalties;
}

void ReportCupMatch(Career& c) { ReportCupMatch(c, MatchEnd::FullTime); }

void ReportEuropeanMatch(Rules& r) { ReportEuropeanMatch(r, MatchEnd::FullTime); }

void ReportCupMatch(Career& c, MatchEnd end)
{
    NewsState& news = News(c);
    news.paper = kCupPaperName;
    const std::string opponent = c.sheet->opponent;
    const bool won = GoalDifference(c) >= 1;
    const bool final = c.cups->cupRound == kCupFinal;
    if (end == MatchEnd::Penalties) {
        news.headline = HeadlineOf(c, kCupPenalties.For(won, final));
    } else {
        news.headline = MatchHeadline(c, final ? CupFinalHeadlines() : CupHeadlines());
    }
    TellHeadline(c, end, CupExtraTimeHeadlines(final));
    RowAt(c.runs->cupRivals, c.cups->cupTiesWon, "rivales de copa") = opponent;
    if (won) {
        c.cups->cupTiesWon = static_cast<std::int16_t>(c.cups->cupTiesWon + 1);
    } else {
        // A level score counts as a tie lost.
        c.runs->cup = CupRun::Out;
        if (c.cups->cupRound == kCupFinal) c.titles->cupWinner = opponent;
    }
    WriteSharedPlayerLines(c);
}

void ReportEuropeanMatch(Rules& r, MatchEnd end)
{
    NewsState& news = News(r.career);
    const bool champions = r.career.runs->european == EuropeanRun::ChampionsLeague;
    if (champions && r.career.sheet->round <= kLastGroupTie) BookGroupLeg(r.career);
    news.paper = kEuropeanPaperName;
    if (r.career.cups->europeanRound == kLastGroupTie && champions) JudgeGroup(r);

    const std::string opponent = r.career.sheet->opponent;
    const long long d = GoalDifference(r.career);
    const bool final = r.career.cups->europeanRound == kEuropeanFinal;
    const EuropeanRun cup = r.career.runs->european;
    std::span<const ResultHeadline> aggregate;  // a knock-out tie's headlines in play
    if (end == MatchEnd::Penalties) {
        const PenaltyHeadlines& penalties = EuropeanPenaltyHeadlines(cup);
        news.headline = HeadlineOf(r.career, penalties.For(d >= 1, final));
    } else if (champions && r.career.sheet->round <= kLastGroupTie) {
        // a group pairing's second leg starts from 0 : 0: its own result
        news.headline = MatchHeadline(r.career, EuropeanHeadlines());
    } else {
        aggregate = final && d != 0 ? EuropeanFinalHeadlines(cup) : EuropeanTieHeadlines();
        news.headline = MatchHeadline(r.career, aggregate);
    }
    TellHeadline(r.career, end, EuropeanExtraTimeHeadlines(cup, final), aggregate);
    RowAt(r.career.runs->europeanRivals, r.career.cups->europeanTies, "rivales europeos") = opponent;
    r.career.cups->europeanTies = static_cast<std::int16_t>(r.career.cups->europeanTies + 1);
    if (final && d <= -1) {
        auto& titles = *r.career.titles;
        (r.career.runs->european == EuropeanRun::ChampionsLeague ? titles.championsLeague : titles.uefaCup) = opponent;
    }
    WriteSharedPlayerLines(r.career);
}

}  // namespace quindaro
