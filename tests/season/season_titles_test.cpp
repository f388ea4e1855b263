// The season's titles on the score page at the season start, and the
// European place a cup title earns the player's club.

#include <gtest/gtest.h>

#include <cctype>

#include "career/season_words.h"
#include "platform/text.h"
#include "season/season_trophies.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "support/rules_rig.h"

namespace {

// The player and club names come from the profile that startCareer fills in. Counts and points are
// compared as platform::numText output, not as numbers.
struct TitleTrophies : ::testing::Test {
    testing_support::RulesRig rig;
    std::string player, club;

    void SetUp() override
    {
        rig.startCareer("Nico");
        player = rig.career.profile->name;
        club = rig.career.profile->club;
    }
    std::string count(quindaro::Trophy t) { return Count(rig.career, t); }
    std::string points(quindaro::Trophy t) { return platform::numText(rig.career.score->trophyPoints[static_cast<std::size_t>(t)]); }
    // A static function, so the cup test can read a career that belongs to its own per-case rig.
    static std::string Count(const quindaro::Career& career, quindaro::Trophy t)
    {
        return platform::numText(career.score->trophyCount[static_cast<std::size_t>(t)]);
    }
};

using quindaro::Trophy;

// The top scorer's 80 points plus the player of the year's 50 make the 130. The champion is
// another club, so the league count stays at 0.
TEST_F(TitleTrophies, TopScorerAndPlayerOfTheYearBring130Points)
{
    rig.career.titles->topScorer = player;
    rig.career.titles->playerOfTheYear = player;
    rig.career.titles->champion = "FC Otro";

    quindaro::CountSeasonTitles(rig.career);

    EXPECT_EQ(count(Trophy::TopScorer), "1");
    EXPECT_EQ(points(Trophy::TopScorer), "80");
    EXPECT_EQ(count(Trophy::PlayerOfTheYear), "1");
    EXPECT_EQ(points(Trophy::PlayerOfTheYear), "50");
    EXPECT_EQ(count(Trophy::League), "0");
    EXPECT_EQ(count(Trophy::Cup), "0");
}

// All four club titles go to the player's club, and each books a count of 1 with its own points:
// league 30, cup 20, UEFA Cup 25, Champions League 35.
TEST_F(TitleTrophies, EachClubTitleIsBookedWithItsPoints)
{
    auto& titles = *rig.career.titles;
    // The title is held by reference, so the loop below writes into the career's titles.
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

    quindaro::CountSeasonTitles(rig.career);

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
    // The club's name must hold an uppercase letter; otherwise the lowercase name would match and
    // prove nothing.
    ASSERT_NE(lower, club);
    // A trailing space, a leading space, a lowercase club name and an empty cup winner must each
    // count nothing, and the European place must stay unqualified.
    rig.career.titles->topScorer = player + " ";
    rig.career.titles->playerOfTheYear = " " + player;
    rig.career.titles->champion = lower;
    rig.career.titles->cupWinner = "";
    rig.career.runs->european = quindaro::EuropeanRun::NotQualified;

    quindaro::CountSeasonTitles(rig.career);

    for (Trophy t : {Trophy::TopScorer, Trophy::PlayerOfTheYear, Trophy::League, Trophy::Cup, Trophy::UefaCup,
                     Trophy::ChampionsLeague}) {
        EXPECT_EQ(count(t), "0") << static_cast<int>(t);
        EXPECT_EQ(points(t), "0") << static_cast<int>(t);
    }
    EXPECT_EQ(rig.career.runs->european, quindaro::EuropeanRun::NotQualified);
}

// Both cups (tpo, tue) lift an unqualified club to the UEFA Cup and keep any higher place. The
// Champions League title lifts a lower place to the Champions League and resets championsPoints
// from 7 to 0. A pending move changes neither the place nor the points.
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
        // A fresh rig for each case keeps one case's titles and runs out of the next.
        testing_support::RulesRig fresh;
        fresh.startCareer();
        auto& career = fresh.career;
        auto& titles = *career.titles;
        const std::string own = career.profile->club;
        const std::string cup = c.cup;
        (cup == "tpo" ? titles.cupWinner : cup == "tue" ? titles.uefaCup : titles.championsLeague) = own;
        career.runs->european = quindaro::EuropeanRunOf(c.before);
        career.runs->championsPoints = 7;
        career.runs->championsPointsShown = true;
        career.seasonBreak->newClub = c.pending;

        quindaro::CountSeasonTitles(career);

        // The trace is set after the call but still labels every expectation below it.
        SCOPED_TRACE(cup + " with " + c.before + (*c.pending ? " and a move pending" : ""));
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(career.runs->european)), c.after);
        EXPECT_EQ(std::to_string(career.runs->championsPoints), c.pointsAfter);
        // The shown flag is cleared in every case, including the cases with a move pending.
        EXPECT_FALSE(career.runs->championsPointsShown);
        const Trophy won = cup == "tpo" ? Trophy::Cup : cup == "tue" ? Trophy::UefaCup : Trophy::ChampionsLeague;
        EXPECT_EQ(Count(career, won), "1");
    }
}

}  // namespace
