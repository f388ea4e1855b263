// The other leagues' season: every country gets a champion, a cup winner
// and its relegated and promoted clubs, drawn by ladders of rows each time
// the title page comes up.

#include "season/title_outcomes.h"

#include <array>
#include <span>

#include "career/league_files.h"
#include "game/rules.h"
#include "platform/services.h"
#include "state/season_titles.h"

namespace quindaro {

namespace {

// A ladder: the first step whose threshold the draw reaches gives the row.
struct Step {
    double atLeast;
    int row;
};
constexpr Step kChampionLadder[] = {{0.6, 1}, {0.4, 2}, {0.3, 3}, {0.2, 4}, {0, 5}};
constexpr Step kCupWinnerLadder[] = {{0.8, 1}, {0.7, 2}, {0.6, 3}, {0.5, 4}, {0.4, 5},
                                     {0.3, 6}, {0.2, 7}, {0.1, 8}, {0, 9}};
constexpr Step kRelegationLadder[] = {{0.8, 17}, {0.7, 16}, {0.6, 15}, {0.5, 14}, {0.4, 13},
                                      {0.3, 12}, {0.2, 11}, {0.1, 10}, {0, 9}};
constexpr Step kPromotionLadder[] = {{0.8, 18}, {0.7, 19}, {0.6, 20}, {0.5, 21}, {0.4, 22},
                                     {0.3, 23}, {0.2, 24}, {0.1, 25}, {0, 26}};

int Climb(std::span<const Step> ladder, double r)
{
    for (const Step& step : ladder) {
        if (r >= step.atLeast) return step.row;
    }
    return ladder.back().row;
}

// How a country's league size moves the drawn relegation and promotion rows.
enum class LeagueShape { Eighteen, Twenty, Ten, Closed };
LeagueShape ShapeOf(int country)
{
    switch (country) {
    case 1:
    case 2:
    case 3: return LeagueShape::Twenty;
    case 6:
    case 7: return LeagueShape::Ten;
    case 8: return LeagueShape::Closed;
    default: return LeagueShape::Eighteen;
    }
}

void Adjust(LeagueShape shape, int& first, int& second, int& third)
{
    switch (shape) {
    case LeagueShape::Twenty:
        first += 2;
        second += 2;
        third += 2;
        break;
    case LeagueShape::Ten:
        first -= 8;
        second = SeasonTitlesState::kNoClub;
        third = SeasonTitlesState::kNoClub;
        break;
    case LeagueShape::Closed:
        first = second = third = SeasonTitlesState::kNoClub;
        break;
    case LeagueShape::Eighteen: break;
    }
}

}  // namespace

void DrawOtherLeaguesSeason(Rules& r)
{
    SeasonTitlesState& titles = *r.career.titles;
    struct Drawing {
        bool& flag;
        explicit Drawing(bool& f) : flag(f) { flag = true; }
        ~Drawing() { flag = false; }
    } drawing(r.session.drawingOtherLeagues);
    // A uniform draw in [0, 1), after a reseed from the clock.
    const auto draw = [&r] {
        r.random.randomize();
        return r.random.next();
    };

    constexpr int kCountries = kLeagueCountryCount;
    std::array<double, kCountries> a{}, b{};
    for (int i = 0; i < kCountries; ++i) {
        a[static_cast<std::size_t>(i)] = 100 * draw();
        b[static_cast<std::size_t>(i)] = 100 * draw();
    }
    for (std::size_t i = 0; i < kCountries; ++i) titles.championRow[i] = a[i] >= 50 ? 0 : Climb(kChampionLadder, draw());
    for (std::size_t i = 0; i < kCountries; ++i) titles.cupWinnerRow[i] = b[i] >= 90 ? 0 : Climb(kCupWinnerLadder, draw());

    // Three different rows of one ladder, each redrawn until it differs
    // from the ones before it.
    auto threeRows = [&draw](std::span<const Step> ladder, int& first, int& second, int& third) {
        first = Climb(ladder, draw());
        do {
            second = Climb(ladder, draw());
        } while (second == first);
        do {
            third = Climb(ladder, draw());
        } while (third == first || third == second);
    };
    for (std::size_t i = 0; i < kCountries; ++i) {
        threeRows(kRelegationLadder, titles.relegatedRow1[i], titles.relegatedRow2[i], titles.relegatedRow3[i]);
    }
    for (std::size_t i = 0; i < kCountries; ++i) {
        Adjust(ShapeOf(static_cast<int>(i)), titles.relegatedRow1[i], titles.relegatedRow2[i], titles.relegatedRow3[i]);
    }
    for (std::size_t i = 0; i < kCountries; ++i) {
        threeRows(kPromotionLadder, titles.promotedRow1[i], titles.promotedRow2[i], titles.promotedRow3[i]);
    }
    for (std::size_t i = 0; i < kCountries; ++i) {
        Adjust(ShapeOf(static_cast<int>(i)), titles.promotedRow1[i], titles.promotedRow2[i], titles.promotedRow3[i]);
    }
}

void StayOnTitlePage(Rules& r) { DrawOtherLeaguesSeason(r); }

}  // namespace quindaro
