// An offer taken at the season end, through both buttons: the break
// screen's closes the season, the title screen's starts the next one with
// the player at his new club, or at his old one when the move falls through.

#include <gtest/gtest.h>

#include <string>

#include "career/league.h"
#include "career/season_words.h"
#include "platform/text.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season_rig.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "training/career_score_screen.h"

namespace {

constexpr int kNone = quindaro::TitleScreen::kNoClub;

struct SeasonMove : ::testing::Test {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    std::string own;

    // A career in Alemania at its season end, the break screen open with an
    // offer from the club at strength row `swe`.
    void SetUp() override
    {
        rig.startCareer("Nico");
        rig.startTraining();
        own = g.career.profile->club;
        season_testing::OpenBreak(g, false);
        quindaro::ShowSeasonEndTables(g);
        auto& s = *g.seasonBreakScreen;
        g.career.cycle->offerRow = 5;
        s.transferNews[0].setCaption(" Un club te ofrece un contrato.");
        auto& offer = *g.career.seasonBreak;
        offer.hasOffer = true;
        offer.offerClub = g.career.leagueTable->byStrength.names.at(5);
        offer.offerStrength = g.career.leagueTable->byStrength.strengths.at(5);
        s.ShowTransferOffer();
        s.acceptOfferButton.show();
        for (int i = 0; i < 10; ++i) s.Image1[i].show();
    }
    // The break screen's button, then the title screen's.
    void closeAndStartSeason()
    {
        season_testing::PushSeasonEndDraws(rig);
        g.seasonBreakScreen->Command1.click();
        ASSERT_EQ(rig.platform.random.remaining(), 0u);
        auto& titles = g.titleScreen.object();
        ASSERT_EQ(g.stage().zOrder().back(), &titles);
        // The other leagues as the title screen drew them: Holanda's
        // champion was fourth.
        g.career.titles->championRow.fill(0);
        for (auto* rows : {&g.career.titles->relegatedRow1, &g.career.titles->relegatedRow2, &g.career.titles->relegatedRow3,
                           &g.career.titles->promotedRow1, &g.career.titles->promotedRow2, &g.career.titles->promotedRow3}) {
            rows->fill(kNone);
        }
        g.career.titles->championRow[5] = 3;
        dutchChampion = g.career.world->leagues[5].teams[3];
        rig.messages.clear();
        titles.Command1.click();
    }
    std::string playersClubInStore()
    {
        return g.career.leagueTable->seasonOrder.names.at(g.career.world->lastClubRow - g.career.league->clubRow);
    }
    std::string dutchChampion;
};

TEST_F(SeasonMove, OfferFromAbroadTakenAtTheSeasonEndPlaysAtTheNewClub)
{
    auto& s = *g.seasonBreakScreen;
    s.Image1[1].click();  // Inglaterra
    const std::string club = s.transferNews[1].caption();
    ASSERT_EQ(club, g.career.world->leagues[1].teams[4]);
    s.acceptOfferButton.click();

    closeAndStartSeason();

    EXPECT_EQ(g.career.league->country, "Inglaterra");
    EXPECT_EQ(g.career.world->lastClubRow, 19);
    EXPECT_EQ(g.career.profile->club, club);
    EXPECT_EQ(playersClubInStore(), club);
    EXPECT_EQ(g.career.nextMatch->ownSide, club);
    EXPECT_EQ(g.career.nextMatch->ownStrength,
              quindaro::RecordStrength::Of(g.career.leagueTable->seasonOrder.strengths.at(g.career.world->lastClubRow - g.career.league->clubRow)));
    EXPECT_EQ(g.career.score->clubs, "* " + own + " * " + club + " * ");
    EXPECT_EQ(g.career.runs->european, quindaro::EuropeanRun::UefaCup);  // fifth where the league is loaded
    EXPECT_EQ(g.career.world->leagues[5].teams[0], dutchChampion);
    EXPECT_TRUE(g.career.seasonBreak->newClub.empty());
    EXPECT_FALSE(g.career.seasonBreak->accepted);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
}

// Taking an offer with a raise shows the break's pay at the new salary;
// one without leaves the pay shown as it was.
TEST_F(SeasonMove, AcceptedRaiseShowsTheBreakPayAtTheNewSalary)
{
    auto& s = *g.seasonBreakScreen;
    const struct {
        bool raise;
        int levelAfter;
        const char* shown;
    } rows[] = {
        {true, 4, "20.000 €"},  // ten weeks at 2.000 €
        {false, 3, "123"},
    };
    for (const auto& r : rows) {
        g.career.cycle->salaryLevel = 3;
        g.career.seasonBreak->salaryStep = r.raise;
        s.breakSalary.setCaption("123");
        s.acceptOfferButton.show();
        s.acceptOfferButton.click();
        EXPECT_EQ(g.career.cycle->salaryLevel, r.levelAfter) << r.raise;
        EXPECT_EQ(s.breakSalary.caption(), r.shown) << r.raise;
    }
}

TEST_F(SeasonMove, MoveToARelegatedClubFallsThroughOnceAndTheSeasonStartGoesOn)
{
    auto& s = *g.seasonBreakScreen;
    auto& table = g.career.leagueTable->tableClubs;
    // The player's club is champion; the offer comes from a club that goes down.
    const std::string first = table.at(0);
    table.at(0) = own;
    table.at(9) = first;
    const std::string club = table.at(16);
    g.career.seasonBreak->offerClub = club;
    s.ShowTransferOffer();
    s.acceptOfferButton.click();
    g.career.titles->relegated[1] = club;
    g.career.titles->promoted[1] = g.career.world->leagues[0].teams[18];

    closeAndStartSeason();

    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Fichaje anulado");
    EXPECT_EQ(g.career.profile->club, own);
    EXPECT_EQ(playersClubInStore(), own);
    EXPECT_EQ(g.career.league->country, "Alemania");
    EXPECT_EQ(g.career.runs->european, quindaro::EuropeanRun::ChampionsLeague);
    // Titles booked once, the other leagues turned once.
    constexpr auto kLeague = static_cast<std::size_t>(quindaro::Trophy::League);
    EXPECT_EQ(g.career.score->trophyCount[kLeague], 1);
    EXPECT_EQ(g.career.score->trophyPoints[kLeague], 30);
    EXPECT_EQ(g.career.world->leagues[5].teams[0], dutchChampion);
    // The rest of the season start ran in the same press.
    EXPECT_TRUE(g.career.seasonBreak->newClub.empty());
    EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
    EXPECT_TRUE(g.career.titles->championsLeague.empty());
    EXPECT_TRUE(g.career.titles->cupWinner.empty());
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
}

}  // namespace
