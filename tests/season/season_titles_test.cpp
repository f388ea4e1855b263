// The season's titles on the score page at the season start, and the
// European place a cup title earns the player's club.

#include <gtest/gtest.h>

#include <cctype>

#include "career/season_words.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "support/game_rig.h"
#include "training/career_score_screen.h"

namespace {

struct TitleTrophies : ::testing::Test {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    std::string player, club;

    void SetUp() override
    {
        rig.startCareer("Nico");
        player = g.career.profile.name;
        club = g.career.profile.club;
    }
    std::string count(platform::ControlArray<platform::Label>& pair) { return pair[1].caption(); }
    std::string points(platform::ControlArray<platform::Label>& pair) { return pair[0].caption(); }
};

TEST_F(TitleTrophies, TopScorerAndPlayerOfTheYearBring130Points)
{
    auto& score = *g.Form6;
    g.career.titles.topScorer = player;
    g.career.titles.playerOfTheYear = player;
    g.career.titles.champion = "FC Otro";

    quindaro::CountSeasonTitles(g);

    EXPECT_EQ(count(score.konig), "1");
    EXPECT_EQ(points(score.konig), "80");
    EXPECT_EQ(count(score.fuja), "1");
    EXPECT_EQ(points(score.fuja), "50");
    EXPECT_EQ(count(score.meis), "0");
    EXPECT_EQ(count(score.pok), "0");
}

TEST_F(TitleTrophies, EachClubTitleIsBookedWithItsPoints)
{
    auto& score = *g.Form6;
    auto& titles = g.career.titles;
    const struct {
        std::string& title;
        const char* name;
        platform::ControlArray<platform::Label>& pair;
        const char* points;
    } cases[] = {
        {titles.champion, "champion", score.meis, "30"},
        {titles.cupWinner, "cupWinner", score.pok, "20"},
        {titles.uefaCup, "uefaCup", score.uefa, "25"},
        {titles.championsLeague, "championsLeague", score.champ, "35"},
    };
    for (const auto& c : cases) c.title = club;

    quindaro::CountSeasonTitles(g);

    for (const auto& c : cases) {
        EXPECT_EQ(c.pair[1].caption(), "1") << c.name;
        EXPECT_EQ(c.pair[0].caption(), c.points) << c.name;
    }
    EXPECT_EQ(count(score.konig), "0");
}

TEST_F(TitleTrophies, NameMustMatchExactly)
{
    auto& score = *g.Form6;
    std::string lower = club;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_NE(lower, club);
    g.career.titles.topScorer = player + " ";
    g.career.titles.playerOfTheYear = " " + player;
    g.career.titles.champion = lower;
    g.career.titles.cupWinner = "";
    g.career.runs.european = quindaro::EuropeanRun::NotQualified;

    quindaro::CountSeasonTitles(g);

    for (auto* pair : {&score.konig, &score.fuja, &score.meis, &score.pok, &score.uefa, &score.champ}) {
        EXPECT_EQ((*pair)[1].caption(), "0") << pair->name();
        EXPECT_EQ((*pair)[0].caption(), "0") << pair->name();
    }
    EXPECT_EQ(g.career.runs.european, quindaro::EuropeanRun::NotQualified);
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
        auto& titles = game.career.titles;
        const std::string own = game.career.profile.club;
        const std::string cup = c.cup;
        (cup == "tpo" ? titles.cupWinner : cup == "tue" ? titles.uefaCup : titles.championsLeague) = own;
        game.career.runs.european = quindaro::EuropeanRunOf(c.before);
        game.career.runs.championsPoints = 7;
        game.career.runs.championsPointsShown = true;
        game.saison->veralt = c.pending;

        quindaro::CountSeasonTitles(game);

        SCOPED_TRACE(cup + " with " + c.before + (*c.pending ? " and a move pending" : ""));
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(game.career.runs.european)), c.after);
        EXPECT_EQ(std::to_string(game.career.runs.championsPoints), c.pointsAfter);
        EXPECT_FALSE(game.career.runs.championsPointsShown);
        auto& score = *game.Form6;
        auto& pair = cup == "tpo" ? score.pok : cup == "tue" ? score.uefa : score.champ;
        EXPECT_EQ(pair[1].caption(), "1");
    }
}

}  // namespace
