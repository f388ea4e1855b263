// The season's titles on the score page at the season start, and the
// European place a cup title earns the player's club.

#include <gtest/gtest.h>

#include <cctype>

#include "career/season_words.h"
#include "platform/text.h"
#include "season/season_break_screen.h"
#include "season/season_trophies.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "support/game_rig.h"

namespace {

struct TitleTrophies : ::testing::Test {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    std::string player, club;

    void SetUp() override
    {
        rig.startCareer("Nico");
        player = g.career.profile->name;
        club = g.career.profile->club;
    }
    std::string count(quindaro::Trophy t) { return Count(g, t); }
    std::string points(quindaro::Trophy t) { return platform::numText(g.career.score->trophyPoints[static_cast<std::size_t>(t)]); }
    static std::string Count(quindaro::Game& game, quindaro::Trophy t)
    {
        return platform::numText(game.career.score->trophyCount[static_cast<std::size_t>(t)]);
    }
};

using quindaro::Trophy;

TEST_F(TitleTrophies, TopScorerAndPlayerOfTheYearBring130Points)
{
    g.career.titles->topScorer = player;
    g.career.titles->playerOfTheYear = player;
    g.career.titles->champion = "FC Otro";

    quindaro::CountSeasonTitles(g.career);

    EXPECT_EQ(count(Trophy::TopScorer), "1");
    EXPECT_EQ(points(Trophy::TopScorer), "80");
    EXPECT_EQ(count(Trophy::PlayerOfTheYear), "1");
    EXPECT_EQ(points(Trophy::PlayerOfTheYear), "50");
    EXPECT_EQ(count(Trophy::League), "0");
    EXPECT_EQ(count(Trophy::Cup), "0");
}

TEST_F(TitleTrophies, EachClubTitleIsBookedWithItsPoints)
{
    auto& titles = *g.career.titles;
    const struct {
        std::string& title;
        const char* name;
        Trophy trophy;
        const char* points;
    } cases[] = {
        {titles.champion, "champion", Trophy::League, "30"},
        {titles.cupWinner, "cupWinner", Trophy::Cup, "20"},
        {titles.uefaCup, "uefaCup", Trophy::UefaCup, "25"},
        {titles.championsLeague, "championsLeague", Trophy::ChampionsLeague, "35"},
    };
    for (const auto& c : cases) c.title = club;

    quindaro::CountSeasonTitles(g.career);

    for (const auto& c : cases) {
        EXPECT_EQ(count(c.trophy), "1") << c.name;
        EXPECT_EQ(points(c.trophy), c.points) << c.name;
    }
    EXPECT_EQ(count(Trophy::TopScorer), "0");
}

TEST_F(TitleTrophies, NameMustMatchExactly)
{
    std::string lower = club;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_NE(lower, club);
    g.career.titles->topScorer = player + " ";
    g.career.titles->playerOfTheYear = " " + player;
    g.career.titles->champion = lower;
    g.career.titles->cupWinner = "";
    g.career.runs->european = quindaro::EuropeanRun::NotQualified;

    quindaro::CountSeasonTitles(g.career);

    for (Trophy t : {Trophy::TopScorer, Trophy::PlayerOfTheYear, Trophy::League, Trophy::Cup, Trophy::UefaCup,
                     Trophy::ChampionsLeague}) {
        EXPECT_EQ(count(t), "0") << static_cast<int>(t);
        EXPECT_EQ(points(t), "0") << static_cast<int>(t);
    }
    EXPECT_EQ(g.career.runs->european, quindaro::EuropeanRun::NotQualified);
}

TEST_F(TitleTrophies, CupTitleRaisesButNeverLowersTheEuropeanPlace)
{
    struct Case {
        const char* cup;     // tpo, tue or tch
        const char* before;  // the place from the final table
        const char* pending; // a move pending to this club, or ""
        const char* after;
        const char* pointsAfter;
    };
    const Case cases[] = {
        {"tpo", "No clasificado", "", "Copa UEFA", "7"},
        {"tpo", "Copa UEFA", "", "Copa UEFA", "7"},
        {"tpo", "Liga de Campeones", "", "Liga de Campeones", "7"},
        {"tue", "No clasificado", "", "Copa UEFA", "7"},
        {"tue", "Liga de Campeones", "", "Liga de Campeones", "7"},
        {"tch", "Copa UEFA", "", "Liga de Campeones", "0"},
        {"tch", "No clasificado", "", "Liga de Campeones", "0"},
        {"tch", "Liga de Campeones", "", "Liga de Campeones", "7"},
        // A pending move: the title counts, the place is the new club's business.
        {"tpo", "No clasificado", "FC Nuevo", "No clasificado", "7"},
        {"tch", "Copa UEFA", "FC Nuevo", "Copa UEFA", "7"},
    };
    for (const auto& c : cases) {
        testing_support::GameRig fresh;
        fresh.startCareer();
        auto& game = fresh.g();
        auto& titles = *game.career.titles;
        const std::string own = game.career.profile->club;
        const std::string cup = c.cup;
        (cup == "tpo" ? titles.cupWinner : cup == "tue" ? titles.uefaCup : titles.championsLeague) = own;
        game.career.runs->european = quindaro::EuropeanRunOf(c.before);
        game.career.runs->championsPoints = 7;
        game.career.runs->championsPointsShown = true;
        game.career.seasonBreak->newClub = c.pending;

        quindaro::CountSeasonTitles(game.career);

        SCOPED_TRACE(cup + " with " + c.before + (*c.pending ? " and a move pending" : ""));
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(game.career.runs->european)), c.after);
        EXPECT_EQ(std::to_string(game.career.runs->championsPoints), c.pointsAfter);
        EXPECT_FALSE(game.career.runs->championsPointsShown);
        const Trophy won = cup == "tpo" ? Trophy::Cup : cup == "tue" ? Trophy::UefaCup : Trophy::ChampionsLeague;
        EXPECT_EQ(Count(game, won), "1");
    }
}

}  // namespace
