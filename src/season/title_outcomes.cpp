// The other leagues' season on the title screen: each time the screen comes
// up, every country gets a champion, a cup winner and its relegated and
// promoted clubs, drawn by ladders of rows; a flag shows one country.

#include <array>
#include <span>
#include <string>

#include "career/league_files.h"
#include "game/game.h"
#include "platform/error.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"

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
        second = TitleScreen::kNoClub;
        third = TitleScreen::kNoClub;
        break;
    case LeagueShape::Closed:
        first = second = third = TitleScreen::kNoClub;
        break;
    case LeagueShape::Eighteen: break;
    }
}

// The club of a rolled row.
const std::string& Team(const LeagueRecord& league, int row)
{
    if (row < 0 || row >= static_cast<int>(league.teams.size())) {
        throw platform::GameError("Fila fuera de rango en la lista de equipos: " + std::to_string(row));
    }
    return league.teams[static_cast<std::size_t>(row)];
}

// The same, or the text for no club.
std::string TeamOrNone(const LeagueRecord& league, int row, const char* none)
{
    return row == TitleScreen::kNoClub ? std::string(none) : Team(league, row);
}

}  // namespace

double TitleScreen::Draw()
{
    g_.random().randomize();
    return g_.random().next();
}

void TitleScreen::ShowOwnLeague()
{
    const SeasonTitlesState& titles = g_.career.titles;
    for (std::size_t k = 0; k < 3; ++k) {
        Label1[2 + static_cast<int>(k)].setCaption(titles.promoted[k]);
        Label1[5 + static_cast<int>(k)].setCaption(titles.relegated[k]);
    }
    ShowOwnTitles(true);
}

void TitleScreen::Form_Activate()
{
    ShowTitles();
    SeasonTitlesState& titles = g_.career.titles;

    constexpr int kCountries = kLeagueCountryCount;
    std::array<double, kCountries> a{}, b{};
    for (int i = 0; i < kCountries; ++i) {
        a[static_cast<std::size_t>(i)] = 100 * Draw();
        b[static_cast<std::size_t>(i)] = 100 * Draw();
    }
    for (std::size_t i = 0; i < kCountries; ++i) titles.championRow[i] = a[i] >= 50 ? 0 : Climb(kChampionLadder, Draw());
    for (std::size_t i = 0; i < kCountries; ++i) titles.cupWinnerRow[i] = b[i] >= 90 ? 0 : Climb(kCupWinnerLadder, Draw());

    // Three different rows of one ladder, each redrawn until it differs
    // from the ones before it.
    auto threeRows = [this](std::span<const Step> ladder, int& first, int& second, int& third) {
        first = Climb(ladder, Draw());
        do {
            second = Climb(ladder, Draw());
        } while (second == first);
        do {
            third = Climb(ladder, Draw());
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

void TitleScreen::Image1_Click(int index)
{
    if (index < 0 || index >= kLeagueCountryCount) return;  // a mark, not a flag
    const std::string_view land = kLeagueCountries[static_cast<std::size_t>(index)].text;
    const SeasonTitlesState& titles = g_.career.titles;
    const auto& leagues = g_.session.worldLeagues;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        const LeagueRecord& league = leagues[i];
        if (league.name != land) continue;
        Label1[5].setCaption(TeamOrNone(league, titles.relegatedRow1[i], kNoneRelegated));
        Label1[6].setCaption(TeamOrNone(league, titles.relegatedRow2[i], kNoneRelegated));
        Label1[7].setCaption(TeamOrNone(league, titles.relegatedRow3[i], kNoneRelegated));
        Label1[0].setCaption(Team(league, titles.championRow[i]));
        Label1[1].setCaption(Team(league, titles.cupWinnerRow[i]));
        Label1[2].setCaption(TeamOrNone(league, titles.promotedRow1[i], kNonePromoted));
        Label1[3].setCaption(TeamOrNone(league, titles.promotedRow2[i], kNonePromoted));
        Label1[4].setCaption(TeamOrNone(league, titles.promotedRow3[i], kNonePromoted));
    }
    if (land == g_.career.league.country) ShowOwnLeague();
    FollowHeadings();
}

}  // namespace quindaro
