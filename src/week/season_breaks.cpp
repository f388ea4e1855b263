// The winter break and the season end as the season-break screen is to
// show them: the break newspaper, the board's verdict on the player's goals
// with the salary level it sets, the break salary, and the transfer news
// (interest at every break, an offer at the season end).

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "career/list_rows.h"
#include "career/season_calendar.h"
#include "career/season_words.h"
#include "game/rules.h"
#include "life/money.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/break_news.h"
#include "season/break_texts.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "week/weekly_cycle.h"
#include "state/record_strength.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

namespace {

constexpr BoardVerdictTexts kWinterVerdict{
    {5, 9, 15, 100},
    "La directiva no está satisfecha con tu rendimiento.",
    "La directiva no está satisfecha con tu rendimiento y te baja el sueldo a ",
    "La directiva considera flojo tu rendimiento. Tu sueldo no cambia.",
    "La directiva está muy contenta con tu rendimiento. Te sube el sueldo a ",
    "La directiva está muy contenta con tu rendimiento.",
    "La directiva está entusiasmada con tu rendimiento. Te da un gran aumento: tu sueldo pasa a ",
    "La directiva está entusiasmada con tu rendimiento. Te sube el sueldo a ",
    "La directiva está entusiasmada con tu rendimiento.",
};

// The season end judges by the same words on higher bounds.
constexpr BoardVerdictTexts kSeasonEndVerdict{
    {8, 14, 22, 1000},
    kWinterVerdict.notSatisfied,
    kWinterVerdict.cut,
    kWinterVerdict.weak,
    kWinterVerdict.raise,
    kWinterVerdict.content,
    kWinterVerdict.raiseTwo,
    kWinterVerdict.raiseToNine,
    kWinterVerdict.thrilled,
};

constexpr InterestBand kTransferInterestBands[] = {
    {8, "Algunos equipos de la zona baja de la tabla se interesan por ti."},
    {15, "Algunos equipos de mitad de tabla se interesan por ti."},
    {20, "Algunos equipos de la zona alta de la tabla se interesan por ti."},
    {100, "Todos los grandes equipos se interesan por ti."},
};

constexpr const char* kNobodyInterested = "Ningún club se interesa por ti.";

// The season end's offer by the rating, each band up to its highest
// rating, the first from just above the no-offer mark: the news line,
// whether it brings a salary step, and the strength-order row drawn
// (D(scale) + offset) in a league of ten clubs and in a larger one.
struct OfferBand {
    int highest;
    const char* news;
    bool salaryStep;
    int smallScale, smallOffset;
    int largeScale, largeOffset;
};

constexpr const char* kOfferSameSalary = "Tienes una oferta de otro club, con el mismo sueldo.";
constexpr const char* kOffer = "Tienes una oferta de otro club.";
constexpr const char* kSalaryStep = " Si la aceptas, tu sueldo sube.";

constexpr OfferBand kTransferOfferBands[] = {
    {15, kOfferSameSalary, false, 5, 10, 5, 10},
    {22, kOfferSameSalary, false, 8, 5, 6, 5},
    {27, kOffer, true, 4, 3, 4, 3},
    {INT_MAX, kOffer, true, 4, 1, 4, 0},
};

// No offer at all up to this rating.
constexpr int kNoOfferRating = 10;
// Every rating above the mark falls in a band.
static_assert(kTransferOfferBands[0].highest > kNoOfferRating &&
              std::end(kTransferOfferBands)[-1].highest == INT_MAX);
// Levels below this draw neither interest nor offers.
constexpr int kLowestInterestedLevel = 3;
// The board raises no level beyond this.
constexpr int kHighestBoardLevel = 9;

long long SalaryAt(int level)
{
    const auto& table = kSalaryByLevel;
    if (level < 0 || level >= static_cast<int>(table.size())) {
        throw platform::GameError("Nivel de sueldo fuera de rango: " + std::to_string(level));
    }
    return platform::floorInt(table[static_cast<std::size_t>(level)]);
}

// D(k): a fresh draw after reseeding, times k, rounded half to even.
int Draw(Rules& r, int scale)
{
    r.random.randomize();
    return static_cast<int>(roundHalfEven(r.random.next() * scale));
}

// The player's goals of the season in league, cup and club cups.
void RateSeasonGoals(Career& c)
{
    const auto& goals = c.record->goals;
    c.cycle->seasonGoalsRating =
        platform::clampTo<std::int16_t>(static_cast<long long>(goals[0]) + goals[1] + goals[2]);
}

// The board's verdict, then the level where it changes (a level without
// a salary is refused); false when the board says nothing.
bool BoardVerdict(Career& c, const BoardVerdictTexts& texts)
{
    const int rating = c.cycle->seasonGoalsRating;
    const int level = c.cycle->salaryLevel;
    bool spoke = false;
    auto say = [&](BoardVerdictKind verdict) {
        c.seasonBreak->verdict = verdict;
        spoke = true;
    };
    auto change = [&](BoardVerdictKind verdict, int newLevel) {
        c.cycle->salaryLevel = static_cast<std::int16_t>(newLevel);
        SalaryAt(newLevel);
        say(verdict);
    };
    if (rating <= texts.upperBounds[0]) {
        if (level == 0) {
            say(BoardVerdictKind::NotSatisfied);
        } else {
            change(BoardVerdictKind::Cut, level - 1);
        }
    } else if (rating <= texts.upperBounds[1]) {
        say(BoardVerdictKind::Weak);
    } else if (rating <= texts.upperBounds[2]) {
        if (level <= kHighestBoardLevel - 1) {
            change(BoardVerdictKind::Raise, level + 1);
        } else {
            say(BoardVerdictKind::Content);
        }
    } else if (rating <= texts.upperBounds[3]) {
        if (level <= kHighestBoardLevel - 2) {
            change(BoardVerdictKind::RaiseTwo, level + 2);
        } else if (level == kHighestBoardLevel - 1) {
            change(BoardVerdictKind::RaiseToNine, kHighestBoardLevel);
        } else {
            say(BoardVerdictKind::Thrilled);
        }
    }
    // Beyond every band the board says nothing.
    return spoke;
}

// The break's weeks of salary at once; the new weekly salary from now on.
long long PayBreakSalary(Career& c)
{
    const long long salary = SalaryAt(c.cycle->salaryLevel);
    SetSalary(c, salary, kBreakPayWeeks * salary);
    return kBreakPayWeeks * salary;
}

// How much other clubs care, by the last break's rating.
void WriteInterestLine(const Career& c, BreakNews& news)
{
    const int rating = c.cycle->seasonGoalsRating;
    if (c.cycle->salaryLevel >= kLowestInterestedLevel && rating < 100) {
        news.transfer = BreakNews::Transfer::Interest;
        for (const InterestBand& band : kTransferInterestBands) {
            if (rating < band.below) {
                news.transferLine = band.text;
                break;
            }
        }
        return;
    }
    news.transfer = BreakNews::Transfer::NoInterest;
    news.transferLine = kNobodyInterested;
}

// The fans' vote, from a rating of 8.
bool FansVoteForPlayer(const Career& c) { return c.record->fans >= 8; }

// The strength-order row whose club makes the offer. A row beyond a small
// league's last club stands for one of the league's weaker clubs: it is
// taken round the lower half of the other clubs.
int OfferedRow(const Career& c, int drawn)
{
    const auto& clubs = c.leagueTable->byStrength.names;
    const int last = c.world->lastClubRow;
    if (drawn <= last) return drawn;
    std::vector<int> others;
    for (int k = 0; k <= last && k < static_cast<int>(clubs.size()); ++k) {
        if (clubs[static_cast<std::size_t>(k)] != c.profile->club) others.push_back(k);
    }
    if (others.empty()) return drawn;
    const int half = static_cast<int>(others.size()) / 2;
    const int span = static_cast<int>(others.size()) - half;
    return others[static_cast<std::size_t>(half + (drawn - last - 1) % span)];
}

// The season end's transfer offer.
void DrawTransferOffer(Rules& r, bool smallLeague, BreakNews& news)
{
    const ClubRows& clubs = r.career.leagueTable->byStrength;
    news.transfer = BreakNews::Transfer::NoOffer;
    news.transferLine = kNobodyInterested;
    const int rating = r.career.cycle->seasonGoalsRating;
    if (r.career.cycle->salaryLevel < kLowestInterestedLevel || rating <= kNoOfferRating) return;
    const OfferBand* band = std::find_if(std::begin(kTransferOfferBands), std::end(kTransferOfferBands),
                                         [rating](const OfferBand& row) { return rating <= row.highest; });

    const std::string& ownClub = r.career.profile->club;
    SeasonBreakState& offer = *r.career.seasonBreak;
    news.transfer = BreakNews::Transfer::Offer;
    do {
        news.transferLine = band->news;
        if (band->salaryStep && r.career.cycle->salaryLevel <= kHighestBoardLevel - 1) {
            news.transferLine += kSalaryStep;
            offer.salaryStep = true;
        }
        const int drawn = smallLeague ? Draw(r, band->smallScale) + band->smallOffset
                                      : Draw(r, band->largeScale) + band->largeOffset;
        // The other countries' offers are derived from the row as drawn.
        r.career.cycle->offerRow = static_cast<std::int16_t>(drawn);
        const int row = OfferedRow(r.career, drawn);
        offer.hasOffer = true;
        offer.offerClub = RowOrEmpty(clubs.names, row);
        offer.offerStrength = RowIfAny(clubs.strengths, row);
    } while (offer.offerClub == ownClub);
}

BreakNews EndSeason(Rules& r, bool smallLeague)
{
    BreakNews news;
    news.kind = BreakNews::Break::SeasonEnd;
    r.career.league->winterBreak = false;
    news.fansVote = FansVoteForPlayer(r.career);
    RateSeasonGoals(r.career);
    news.boardSpoke = BoardVerdict(r.career, kSeasonEndVerdict);
    news.breakPay = PayBreakSalary(r.career);
    DrawTransferOffer(r, smallLeague, news);
    return news;
}

}  // namespace

const BoardVerdictTexts& WinterBoardVerdict() { return kWinterVerdict; }

const BoardVerdictTexts& SeasonEndBoardVerdict() { return kSeasonEndVerdict; }

std::span<const InterestBand> TransferInterestBands() { return kTransferInterestBands; }

std::vector<std::string_view> TransferNewsLines()
{
    return {kNobodyInterested, kOfferSameSalary, kOffer, kSalaryStep, kWantsToSignYou};
}

bool IsWinterBreakMatchday(int lastTeamIndex, int matchday)
{
    return matchday == calendar::WinterBreakMatchday(lastTeamIndex);
}

BreakNews StartWinterBreak(Career& c)
{
    BreakNews news;
    if (IsWinterBreakMatchday(c.world->lastClubRow, c.week->matchday)) {
        news.kind = BreakNews::Break::Winter;
        c.league->winterBreak = true;
        news.fansVote = FansVoteForPlayer(c);
        RateSeasonGoals(c);
        news.boardSpoke = BoardVerdict(c, kWinterVerdict);
        news.breakPay = PayBreakSalary(c);
    }
    WriteInterestLine(c, news);
    return news;
}

BreakNews EndSeasonSmallLeague(Rules& r) { return EndSeason(r, true); }

BreakNews EndSeasonLargeLeague(Rules& r) { return EndSeason(r, false); }

}  // namespace quindaro
